/*
 * Chooses what a click on cancel does from the video flag in SaveMeManager and the time left on
 * the popup's clock. CloseSaveMe is static so that the popup's back key can take the same way out,
 * without the guard.
 */
#include "ui/popups/revive/SaveMeCancelButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/revive/Revive.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/popups/revive/SaveMePopup.h"

namespace zemlin {

ENGINE_REGISTER(SaveMeCancelButton);

namespace {

/// Seconds at the start of the offer in which a cancel is not taken.
constexpr float CANCEL_GUARD_SECONDS = 1;

}  // namespace

void SaveMeCancelButton::Describe(TypeBuilder<SaveMeCancelButton>& type) {
    type.Base<Component>()
        .Field("_saveMePopup", &SaveMeCancelButton::_saveMePopup)
        .Handler("OnClick", &SaveMeCancelButton::OnClick);
}

void SaveMeCancelButton::OnClick() {
    if (!_saveMePopup) {
        return;
    }
    if (SaveMeManager::videoIsPlaying()) {
        // The flag is cleared before the clock restarts, so the next click reaches the guard
        // below.
        SaveMeManager::SetVideoIsPlaying(false);
        _saveMePopup->StartCountdown();
        return;
    }
    // With a duration of 4 seconds, a click counts once less than 3 seconds are left.
    if (_saveMePopup->animTimeLeft() < SaveMeManager::GetTimeOutAnimationDuration() - CANCEL_GUARD_SECONDS) {
        CloseSaveMe();
    }
}

void SaveMeCancelButton::CloseSaveMe() {
    Navigation::CloseActivePopups(UIScreens::SAVE_ME_POPUP);
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendSkipRevive();
    }
}

}  // namespace zemlin

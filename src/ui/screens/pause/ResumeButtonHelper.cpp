/*
 * Switches the button between its enabled and waiting looks and times the change. EnableButton and
 * DisableButton set fill colour, overlay state and text together, and `_buttonEnabled` turns a
 * repeated call into a no-op. EnableButtonWhenReady runs across frames and ends in EnableButton,
 * so DisableButton has to come first for the wait to show.
 */
#include "ui/screens/pause/ResumeButtonHelper.h"

#include "data/colors/GlobalColors.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "foundation/application/PlatformManager.h"
#include "social/SocialManager.h"
#include "ui/buttons/UIButtonOverlayOff.h"

namespace zemlin {

ENGINE_REGISTER(ResumeButtonHelper);

void ResumeButtonHelper::Describe(TypeBuilder<ResumeButtonHelper>& type) {
    type.Base<Component>().Field("label", &ResumeButtonHelper::label);
}

Ref<UIButtonOverlayOff> ResumeButtonHelper::OverlayHelper() {
    // Only a found component is kept; after a miss the next call searches again.
    if (!_cachedOverlayHelper) {
        _cachedOverlayHelper = Owner().Get<UIButtonOverlayOff>();
    }
    return _cachedOverlayHelper;
}

void ResumeButtonHelper::SetFillColor(Color color) {
    const Ref<UIButtonOverlayOff> overlay = OverlayHelper();
    if (!overlay || !overlay->fillWithPrimeColor) {
        return;
    }
    if (const Ref<Widget> fill = overlay->fillWithPrimeColor->Get<Widget>()) {
        fill->SetColor(color);
    }
}

void ResumeButtonHelper::EnableButton() {
    if (_buttonEnabled) {
        return;
    }
    SetFillColor(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR.ToColor());
    if (const Ref<UIButtonOverlayOff> overlay = OverlayHelper()) {
        overlay->GoToNormalState();
    }
    _buttonEnabled = true;
    if (label) {
        label->SetText(Strings::Get("PAUSE_UI_RESUME"));
    }
}

void ResumeButtonHelper::DisableButton() {
    if (!_buttonEnabled) {
        return;
    }
    SetFillColor(GlobalColors::FOOTER_BIG_WAIT_COLOR.ToColor());
    if (const Ref<UIButtonOverlayOff> overlay = OverlayHelper()) {
        overlay->GoToNotAvailableState();
    }
    _buttonEnabled = false;
    if (label) {
        label->SetText(Strings::Get("RESUME_BUTTON_HELPER_WAIT"));
    }
}

Routine ResumeButtonHelper::EnableButtonWhenReady() {
    // Both waits count from this one start, so they overlap rather than add up. On an iPhone,
    // friends in after 0.4 s give a wait of 1 s, after 3 s a wait of 3 s, and never a wait of 5 s,
    // not 6.
    const float start = Time::Real();
    while (Time::Real() - start < MIN_WAIT_TIME) {
        co_await EndOfFrame();
    }
    // On an iPhone the friends' list must be in before the run goes on, or for as long as it may take.
    if (PlatformManager::Get() == PlatformKind::iOS && !PlatformManager::IsEditor()) {
        while (Time::Real() - start < MAX_WAIT_TIME) {
            // Fetched anew each frame, so a manager that appears during the wait still counts;
            // until then the wait goes on.
            const Ref<SocialManager> social = SocialManager::instance();
            if (social && social->consolidatedFriendsCompleted()) {
                break;
            }
            co_await EndOfFrame();
        }
    }
    EnableButton();
}

}  // namespace zemlin

/*
 * Draws the count that CountdownPopupManager keeps and holds no time of its own. Init looks the
 * manager up, Show starts listening for the end of the count, and EachFrame redraws the number
 * from the seconds left. OnCountdownEnded blanks the labels and closes the popup, while Hide ends
 * the listening.
 */
#include "ui/screens/pause/CountdownPopup.h"

#include <cmath>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "ui/CountdownPopupManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(CountdownPopup);

void CountdownPopup::Describe(TypeBuilder<CountdownPopup>& type) {
    type.Base<UIPopup>()
        .Field("_countdownStartingLabel", &CountdownPopup::_countdownStartingLabel)
        .Field("_countdownLabel", &CountdownPopup::_countdownLabel);
}

void CountdownPopup::Init() {
    ClearLabels();
    _countdownPopupManager = &CountdownPopupManager::instance();
}

// Uses the pointer that Init sets, so Init has to come first.
void CountdownPopup::Show() {
    _countdownPopupManager->onCountdownEnded.Add(this, &CountdownPopup::OnCountdownEnded);
}

void CountdownPopup::Hide() {
    if (_countdownPopupManager->isCountdownActive()) {
        _countdownPopupManager->StopCountdown();
    }
    ClearLabels();
    _countdownPopupManager->onCountdownEnded.Remove(this, &CountdownPopup::OnCountdownEnded);
}

void CountdownPopup::BackButtonPressed() {
    Navigation::PushScreen(UIScreens::PAUSE_SCREEN);
}

void CountdownPopup::EachFrame() {
    if (!_countdownPopupManager || !_countdownPopupManager->isCountdownActive() || !Navigation::IsInstanced() ||
        !Navigation::IsApplicationFocused() || !_countdownLabel || !_countdownStartingLabel) {
        return;
    }
    const float secondsLeft = _countdownPopupManager->countdownInSeconds();
    _countdownStartingLabel->SetText(Strings::Get("INGAME_UI_COUNTDOWN_STARTING"));
    _countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // OnCountdownEnded disables both labels, so a later count has to enable them again.
    if (!_countdownLabel->Enabled()) {
        _countdownLabel->SetEnabled(true);
        _countdownStartingLabel->SetEnabled(true);
    }
    Transform& number = _countdownLabel->Node();
    // Zero means not read yet. The scale is read before the first swell, as a later reading would
    // include the swell and make it compound.
    if (_cachedCountdownLabelScale == Vec3(0)) {
        _cachedCountdownLabelScale = number.LocalScale();
    }
    const float fraction = secondsLeft - std::floor(secondsLeft);
    // With 2.25 seconds left the label reads 3 and the scale is 1 + 0.5 * 0.75 = 1.375 times the
    // cached one.
    number.SetLocalScale(_cachedCountdownLabelScale * (1 + COUNTDOWN_SWELL * (1 - fraction)));
}

void CountdownPopup::OnCountdownEnded() {
    ClearLabels();
    if (_countdownLabel) {
        _countdownLabel->SetEnabled(false);
    }
    if (_countdownStartingLabel) {
        _countdownStartingLabel->SetEnabled(false);
    }
    Navigation::ClosePopup();
}

void CountdownPopup::ClearLabels() {
    if (_countdownStartingLabel) {
        _countdownStartingLabel->SetText("");
    }
    if (_countdownLabel) {
        _countdownLabel->SetText("");
    }
}

}  // namespace zemlin

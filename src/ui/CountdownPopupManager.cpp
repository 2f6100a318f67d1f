#include "ui/CountdownPopupManager.h"

#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"
#include "run/game/Game.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

namespace {

bool ApplicationFocused() {
    return Navigation::IsApplicationFocused();
}

}  // namespace

void CountdownPopupManager::StartCountdown(float seconds, Callback<> endAction) {
    if (_isCountdownActive) {
        return;
    }
    _skippedFirstFrame = false;
    _customEndLogic = std::move(endAction);
    _countdownInSeconds = seconds;
    _isCountdownActive = true;
    _countdownRoutine = CoroutineUtil::StartCoroutine(CountdownRoutine());
    Navigation::QueuePopup(UIScreens::COUNTDOWN_POPUP);
}

void CountdownPopupManager::StopCountdown() {
    if (!_isCountdownActive) {
        return;
    }
    _isCountdownActive = false;
    _countdownRoutine.Stop();
    // The popup stops the count as it is closed, and is out of the queue by then.
    if (Navigation::IsPopupInQueue(UIScreens::COUNTDOWN_POPUP)) {
        Navigation::RemovePopup(UIScreens::COUNTDOWN_POPUP);
    }
}

Routine CountdownPopupManager::CountdownRoutine() {
    CountdownPopupManager& manager = instance();
    while (manager._isCountdownActive) {
        if (!ApplicationFocused()) {
            co_await NextFrame();
        }
        manager.TakeStep();
        if (manager._countdownInSeconds <= 0) {
            manager.CountdownEnded();
            co_return;
        }
        co_await NextFrame();
    }
}

void CountdownPopupManager::TakeStep() {
    // The first step only shows the full count: the frame that started it may have been a long one.
    const float step = _skippedFirstFrame ? Time::UnscaledDelta() * COUNTDOWN_SPEED : 0;
    _skippedFirstFrame = true;
    _countdownInSeconds -= step;
}

void CountdownPopupManager::CountdownEnded() {
    _isCountdownActive = false;
    _countdownInSeconds = 0;
    onCountdownEnded.Raise();
    if (Callback<> endAction = std::exchange(_customEndLogic, {})) {
        endAction();
        return;
    }
    if (const Ref<Game> game = Game::Instance()) {
        game->TriggerPause(false);
    }
}

}  // namespace zemlin

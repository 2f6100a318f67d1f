#include "run/states/DeathState.h"

#include <cmath>

#include "engine/input/Input.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/TimeScaleManager.h"
#include "meta/events/SaveMeManager.h"
#include "meta/missions/MissionsManager.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/screens/pause/PauseScreen.h"

namespace zemlin {

void DeathState::Enter(State& /*from*/) {
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(timeScale->TimeScaleInMenuDefault());
    Game::Instance()->InvokeReviveOffer();
    _currentWaitTime = 0;
    _hasShownSaveMePopup = false;
    _saveMePopupWasDropped = false;
}

void DeathState::OnUpdate() {
    _currentWaitTime += Time::Delta();
    if (_currentWaitTime < WaitTimeBeforeSkip || PauseScreen::pauseScreenIsShown) {
        return;
    }
    MissionsManager::Instance().PlayerDidThis(MissionTarget::TimeDeath,
                                              static_cast<int>(std::floor(Game::Instance()->ElapsedGameDuration())));
    if (!_hasShownSaveMePopup && SaveMeManager::CanQueueSaveMePopup()) {
        // Only a popup that was queued can end the death. Without the screens, or when the controller dropped the
        // popup for want of its template, the run ends as if none was offered.
        if (Navigation::IsInstanced()) {
            Navigation::QueuePopup(UIScreens::SAVE_ME_POPUP);
            _hasShownSaveMePopup = true;
            _saveMePopupWasDropped = !Navigation::IsPopupInQueue(UIScreens::SAVE_ME_POPUP);
        }
    }
    const std::span<const Finger> fingers = Input::Fingers();
    const bool touchEnded = !fingers.empty() && !fingers.front().IsDown();
    if (_currentWaitTime >= WaitTimeBeforeScreen || Input::PointerWentUp() || touchEnded) {
        ReturnToTopMenu();
    }
}

void DeathState::ReturnToTopMenu() {
    if (_hasShownSaveMePopup && !_saveMePopupWasDropped) {
        return;  // The popup ends the death itself, with a revive or a skipped one.
    }
    CoroutineUtil::StartCoroutine(GameOverNextFrame());
}

Routine DeathState::GameOverNextFrame() {
    co_await NextFrame();
    Navigation::GameOverTriggered();
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::MenuTriggerId);
}

}  // namespace zemlin

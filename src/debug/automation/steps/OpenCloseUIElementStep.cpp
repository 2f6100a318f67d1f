/*
 * Walks through the states WaitingBeforeOpen, Open and Closed, one change an update at most,
 * against a single clock that runs through the whole visit. Without Navigation nothing advances,
 * not even the clock.
 */
#include "debug/automation/steps/OpenCloseUIElementStep.h"

#include "run/game/Game.h"
#include "ui/Navigation.h"

namespace zemlin {

void OpenCloseUIElementStep::Cleanup() {
    AutomationStep::Cleanup();
    _skipFrame = false;
    _currentDuration = 0;
    // Initialize must run again before the next visit, since no branch of Update matches None.
    _currentState = StepState::None;
}

void OpenCloseUIElementStep::Update(float unscaledDeltaTime) {
    if (!Navigation::IsInstanced()) {
        return;
    }
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    // A run still under way is left first, because the element is opened from the menu.
    if (game && game->IsInGame.Value()) {
        Navigation::GoToMainMenuFromGame();
        Navigation::ClosePopup();
    }
    // The frame after opening adds no time, so a long loading frame does not use up OpenTime.
    if (_skipFrame) {
        _skipFrame = false;
        return;
    }
    // The limits add up: open from 0.2 s, close from 0.4 s, done from 0.6 s.
    _currentDuration += unscaledDeltaTime;
    if (_currentDuration >= DelayBefore && _currentState == StepState::WaitingBeforeOpen) {
        if (_type == UIElementType::Screen) {
            Navigation::PushScreen(_name);
        } else {
            Navigation::PushPopup(_name);
        }
        _currentState = StepState::Open;
        _skipFrame = true;
    } else if (_currentDuration >= DelayBefore + OpenTime && _currentState == StepState::Open) {
        if (_type == UIElementType::Screen) {
            Navigation::BackToPreviousScreen();
        } else {
            Navigation::ClosePopup();
        }
        _currentState = StepState::Closed;
    } else if (_currentDuration >= DelayBefore + OpenTime + DelayAfter && _currentState == StepState::Closed) {
        Navigation::ClosePopup();
        SetIsDone(true);
    }
}

}  // namespace zemlin

#include "run/game/Game.h"

#include "engine/physics/CapsuleController.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/TimeScaleManager.h"

namespace zemlin {

namespace {

constinit Ref<Game> instance;

}  // namespace

Ref<Game> Game::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<Game>();
    }
    return instance;
}

bool Game::IsInstantiated() {
    return static_cast<bool>(instance);
}

Ref<CapsuleController> Game::Charactercontroller() {
    static constinit Ref<CapsuleController> controller;
    if (!controller) {
        controller = Scene::FindFirst<CapsuleController>();
    }
    return controller;
}

float Game::CurrentSpeedNormalized() const {
    // TODO(run): divide by the configured speed's minimum
    return _currentSpeed / 110;
}

void Game::Die() {
    // TODO(run): absorb the crash with a board, go back to the tutorial's checkpoint, or end the run
}

void Game::TriggerPause(bool pauseGame) {
    _isPaused = pauseGame;
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(pauseGame ? 0 : timeScale->TimeScaleInGameDefault());
    OnPauseChange.Raise(pauseGame);
}

bool Game::IsInJetpackMode() const {
    // TODO(run): ask whether the current game state is a flying one
    return false;
}

bool Game::IsInPogostickMode() const {
    // TODO(run): ask whether the current game state is the pogo-stick one
    return false;
}

}  // namespace zemlin

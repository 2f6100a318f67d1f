#include "run/states/MenuState.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "foundation/frames/TimeScaleManager.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/states/EnterPlayState.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"

namespace zemlin {

namespace {

constexpr char MENU_IDLE_ANIMATION[] = "menuIdle";  ///< The camera rig's pose in the menu.

}  // namespace

void MenuState::Enter(State& /*from*/) {
    Game& game = *Game::Instance();
    if (game.IsInGame.Value()) {
        game.InvokeOnGameEnded();
    }
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(timeScale->TimeScaleInMenuDefault());
    game.ResetGameSpeed();
    game.IsInGame.SetValue(false);
    game.IsInTopMenu.SetValue(true);

    // TODO(powerups): stop every power-up without its ending effects, step the collection once and reset it
    game.UnlockGameSpeed();
    // TODO(presentation): switch the music to the menu loop
    // TODO(powerups): let the coin manager remove its coins
    // TODO(track): lay a fresh default route from game position zero
    if (const Ref<FollowingGuard> guard = FollowingGuard::Instance()) {
        guard->MuteProximityLoop();
        guard->ShowEnemies(false);
        guard->SetEnabled(false);
        guard->StopAllRoutines();
    }

    if (const Ref<Character> character = Character::Instance()) {
        character->StopAllRoutines();
        character->Reset();
        character->SetGamePosition({0, 0, 0});
    }
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->SetCameraState(CharacterCamera::CameraState::Menu);
    }
    // TODO(run): place the menu camera behind and above the runner with the menu's camera data, at once
    game.InvokeOnStageMenuSequence();
    // TODO(powerups): stop the super sneakers at once and drop the runner's higher jump
    GameStats& stats = GameStats::Instance();
    stats.ClearPowerups();
    stats.SetIsPausedPowerups(false);
    if (const Ref<ClipPlayer> rig = EnterPlayState::CameraRigAnimation()) {
        rig->Play(MENU_IDLE_ANIMATION);
        rig->Sample();
        rig->SetEnabled(false);
    }
    game.InvokeOnMenuScreenShown();
}

void MenuState::OnUpdate() {
    // TODO(ui): the front screen's play button starts the run, and the tutorial marks itself completed. Until they
    // exist a tap anywhere does both, or a first run could never end.
    const Ref<Game> game = Game::Instance();
    if (!game || game->IsPaused() || !Input::PointerWentUp()) {
        return;
    }
    OnboardingSave::SetIsTutorialCompleted(true);
    game->StartNewGame();
}

}  // namespace zemlin

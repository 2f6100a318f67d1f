/*
 * Closes a run still in progress, returns the shared run objects to their starting state and then
 * stages the menu. The work happens in one pass on entry, through singletons: the game and the
 * time scale manager must exist, while the track, guard, runner, camera and others are skipped
 * when absent. The order matters, because the camera is placed from the runner's position and the
 * menu events go out after the resets.
 */
#include "run/states/MenuState.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/TimeScaleManager.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/audio/AudioStateLoop.h"
#include "run/camera/CameraData.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/states/EnterPlayState.h"
#include "run/stats/GameStats.h"
#include "track/route/RouteManager.h"

namespace zemlin {

namespace {

constexpr char MENU_IDLE_ANIMATION[] = "menuIdle";  ///< The camera rig's pose in the menu.
constexpr float MENU_CAMERA_RAISE = 0.8f;           ///< Units above the running camera's place.
constexpr float MENU_CAMERA_PITCH = 21.50143f;      ///< Degrees down towards the runner.

}  // namespace

// Adds the camera data's offset and the raise to the runner's position: with her at the origin and
// an offset of (0, 10, -20), the camera stands at (0, 10.8, -20).
void MenuState::PlaceMenuCamera() {
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    const Ref<Character> character = Character::Instance();
    if (!camera || !character) {
        return;
    }
    const Vec3 offset = camera->CameraData() ? camera->CameraData()->CameraPositionOffset() : Vec3();
    const Vec3 position = character->Node().Position() + offset + Vec3(0, MENU_CAMERA_RAISE, 0);
    camera->SetCameraDataForcefully(CharacterCamera::GetDefaultCameraDataForMenu(), position,
                                    FromEuler({MENU_CAMERA_PITCH, 0, 0}));
}

void MenuState::Enter(State& /*from*/) {
    Game& game = *Game::Instance();
    // Read before the flag is cleared below, so the end is announced only if a run was still on.
    if (game.IsInGame.Value()) {
        game.InvokeOnGameEnded();
    }
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(timeScale->TimeScaleInMenuDefault());
    game.ResetGameSpeed();
    game.IsInGame.SetValue(false);
    game.IsInTopMenu.SetValue(true);

    CharacterModifierCollection& modifiers = game.Modifiers();
    modifiers.StopWithNoEnding();
    // Runs between the stop and the reset, so the modifiers get one update in their stopped state.
    modifiers.Update();
    modifiers.Reset();
    game.UnlockGameSpeed();
    if (const Ref<AudioStateLoop> audio = AudioStateLoop::Instance()) {
        audio->ChangeLoop(AudioState::Menu);
    }
    if (const Ref<CoinManager> coins = CoinManager::Instance()) {
        coins->ResetCoins();
    }
    if (const Ref<RouteManager> routes = RouteManager::Instance()) {
        routes->Reset();
    }
    if (const Ref<FollowingGuard> guard = FollowingGuard::Instance()) {
        guard->MuteProximityLoop();
        guard->ShowEnemies(false);
        guard->SetEnabled(false);
        guard->StopAllRoutines();
    }

    if (const Ref<Character> character = Character::Instance()) {
        // Her routines stop first, so that none carries on over the reset.
        character->StopAllRoutines();
        character->Reset();
        character->SetGamePosition({0, 0, 0});
    }
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->SetCameraState(CharacterCamera::CameraState::Menu);
    }
    // Needs the runner already back at the start; any earlier, the camera would be placed where
    // the run ended.
    PlaceMenuCamera();
    game.InvokeOnStageMenuSequence();
    // Sneakers that were paused in a flight come back from the reset, shoes on.
    if (const Ref<SuperSneakers> sneakers = SuperSneakers::Instance(); sneakers && sneakers->IsActive()) {
        sneakers->StopHack();
        if (const Ref<Character> character = Character::Instance()) {
            character->SetIsJumpingHigher(false);
        }
    }
    GameStats& stats = GameStats::Instance();
    stats.ClearPowerups();
    stats.SetIsPausedPowerups(false);
    if (const Ref<ClipPlayer> rig = EnterPlayState::CameraRigAnimation()) {
        rig->Play(MENU_IDLE_ANIMATION);
        // Applies the pose at once, because the player is switched off on the next line and won't
        // advance it.
        rig->Sample();
        rig->SetEnabled(false);
    }
    // Comes last, so that handlers find the scene fully staged.
    game.InvokeOnMenuScreenShown();
}

}  // namespace zemlin

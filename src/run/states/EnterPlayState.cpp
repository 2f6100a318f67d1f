/*
 * Resets the game for a new run, plays the intro clips on the runner and the camera rig, and zooms
 * the camera to the running field of view. Enter caches the camera and the runner's animation,
 * which OnUpdate reads each frame to see how far the intro is. When the clip is over, the running
 * state is triggered. Leave then stops the spray paint, fixes the field of view and sets whether
 * powerups may slide in.
 */
#include "run/states/EnterPlayState.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/TimeScaleManager.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"

namespace zemlin {

Ref<ClipPlayer> EnterPlayState::CameraRigAnimation() {
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    // The camera, its parent and the clip player may each be missing; the result is then null, and
    // callers must check for it.
    const Ref<Transform> rig = camera ? camera->Node().Parent() : nullptr;
    return rig ? rig->Owner().Get<ClipPlayer>() : nullptr;
}

void EnterPlayState::Enter(State& /*from*/) {
    const Ref<TimeScaleManager> timeScale = TimeScaleManager::Instance();
    timeScale->SetTimeScale(timeScale->TimeScaleInGameDefault());
    GameStats::Instance().ResetGame();
    Game& game = *Game::Instance();
    game.Modifiers().Stop();
    game.Modifiers().Update();
    game.isDead = false;
    game.SetInitialSpeed();
    game.ResetEnemyForEnterPlay();
    if (const Ref<AudioStateLoop> audio = AudioStateLoop::Instance()) {
        audio->ChangeLoop(AudioState::Ingame);
    }

    const Ref<Character> character = Character::Instance();
    if (const Ref<CharacterPickupParticles> particles = character->CharacterPickupParticleSystem()) {
        if (particles->CoinEFX) {
            particles->CoinEFX->SetLocalPosition(CharacterPickupParticles::coinEfxOffset);
        }
    }
    character->InitForRun();
    if (const Ref<ClipPlayer> rig = CameraRigAnimation()) {
        rig->SetEnabled(true);
        rig->CrossFade(EnterPlayCameraAnimationName, INTRO_FADE);
    }
    _characterAnimation = character->Owner().GetInChildren<ClipPlayer>();
    if (_characterAnimation) {
        _characterAnimation->CrossFade(EnterPlayAnimationName, INTRO_FADE);
    }
    _camera = Camera::Main();
    // The zoom starts from whatever view the camera has now, so the change shows no jump.
    _startFieldOfView = _camera ? _camera->FieldOfView() : Game::DEFAULT_FIELD_OF_VIEW;
}

void EnterPlayState::OnUpdate() {
    const Ref<ClipState> intro = _characterAnimation ? _characterAnimation->FindState(EnterPlayAnimationName) : nullptr;
    // A missing or disabled clip counts as finished, so the run starts at once instead of waiting
    // for an intro that cannot end.
    if (intro && intro->Enabled() && intro->Time() < intro->Length()) {
        if (_camera) {
            // At 0.75 a second, one second of intro covers three quarters of the way from the
            // starting view.
            _camera->SetFieldOfView(
                Lerp(_startFieldOfView, Game::DEFAULT_FIELD_OF_VIEW, intro->Time() * ZOOM_PER_SECOND));
        }
        return;
    }
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::RunningTriggerId);
}

void EnterPlayState::StopSprayCanParticles() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    const Ref<CharacterModel> model = rendering ? rendering->CharacterModel() : nullptr;
    const Ref<SceneObject> sprayCan = model ? model->SprayCanModel() : nullptr;
    if (!sprayCan) {
        return;
    }
    // The list already covers the whole subtree, inactive objects included, so each emitter needs
    // to stop only itself.
    for (const Ref<ParticleEmitter>& emitter : sprayCan->GetAll<ParticleEmitter>(Reach::Subtree, Inactive::Include)) {
        emitter->Stop(Reach::Self);
    }
}

void EnterPlayState::Leave(State& to) {
    StopSprayCanParticles();
    if (_camera) {
        // The intro may end before the zoom is complete, so the exact value is set here.
        _camera->SetFieldOfView(Game::DEFAULT_FIELD_OF_VIEW);
    }
    Game& game = *Game::Instance();
    if (game.IsRunningOnTutorialTrack) {
        if (const Ref<FollowingGuard> guard = FollowingGuard::Instance()) {
            guard->ResetCatchUp();
        }
        game.isReadyForSlideinPowerups = false;
    } else if (to.Id() == GameStateMachine::RunningStateId) {
        game.isReadyForSlideinPowerups = true;
    }
}

}  // namespace zemlin

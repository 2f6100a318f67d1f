/*
 * Plays the revive sequence as a routine: particles and sound, a wait, clearing the way ahead,
 * resuming the run, then the runner's effect until its clip length has passed. OnRevive is raised
 * before the game resumes and OnSwitchToRunning after it, so listeners can rely on that order. The
 * game, the runner and the effects are looked up at start, and each may be absent; its step is
 * then left out.
 */
#include "powerups/revive/Revive.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "powerups/revive/ReviveFX.h"
#include "presentation/audio/AudioStateLoop.h"
#include "run/camera/CharacterCamera.h"
#include "run/camera/MainCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/objects/RenderQueues.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace zemlin {

ENGINE_REGISTER(Revive);

namespace {

constinit Ref<Revive> instance;

}  // namespace

void Revive::Describe(TypeBuilder<Revive>& type) {
    type.Base<Component>()
        .Field("WaitForParticlesDelay", &Revive::WaitForParticlesDelay)
        .Field("RemoveObstaclesDistance", &Revive::RemoveObstaclesDistance)
        .Field("ReviveAnimationClip", &Revive::ReviveAnimationClip);
}

Ref<Revive> Revive::Instance() {
    // A found component is kept for later calls. While there is none, each call searches the scene
    // and warns again.
    if (!instance) {
        instance = Scene::FindFirst<Revive>();
        if (!instance) {
            QuexDebug::LogWarning("[Revive] there is none in the scene");
        }
    }
    return instance;
}

void Revive::WhenStarted() {
    game = Game::Instance();
    character = Character::Instance();
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        if (const Ref<MainCamera> mainCamera = camera->MainCamera()) {
            if (const Ref<Transform> effect = mainCamera->ReviveEffectTransform()) {
                _reviveParticles = effect->Owner().GetInChildren<ParticleEmitter>(Inactive::Include);
            }
        }
    }
    // Drawn over the scene, runner and all.
    if (_reviveParticles && _reviveParticles->SharedMaterial()) {
        _reviveParticles->SharedMaterial()->SetRenderQueue(RenderQueues::TransparentOverlay);
    }
    if (character) {
        _reviveFX = character->ReviveFX();
    }
    if (_reviveFX) {
        // Hidden until ReviveNow shows it.
        _reviveFX->Owner().SetActive(false);
    }
}

void Revive::SendRevive(bool revivedWithAds, bool adsWasAvailable, bool adsFailed) {
    StartRoutine(ReviveNow(revivedWithAds, adsWasAvailable, adsFailed));
}

void Revive::SendSkipRevive() {
    // Falls back to the global instance, so skipping also works before WhenStarted has filled the
    // field.
    if (const Ref<Game> run = game ? game : Game::Instance()) {
        StartRoutine(run->SkipRevive());
    }
}

Routine Revive::ReviveNow(bool revivedWithAds, bool adsWasAvailable, bool adsFailed) {
    if (_reviveParticles) {
        // ShowEffects(false) switched the object off at the end of the last revive, so it must be
        // active again before it plays.
        _reviveParticles->Owner().SetActive(true);
        _reviveParticles->Play();
    }
    if (const Ref<AudioStateLoop> audio = AudioStateLoop::Instance()) {
        audio->PlayReviveSound();
    }
    // Counts down by frame time: a delay of 0.25 s at 0.1 s a frame waits three frames. A delay of
    // zero or less goes straight on without waiting a frame.
    for (float timeLeft = WaitForParticlesDelay; timeLeft > 0;) {
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    // Done before the game resumes, so that the runner does not start again into the obstacle that
    // stopped the run.
    HideObstaclesAhead();
    OnRevive.Raise();
    if (game) {
        game->Revive(revivedWithAds, adsWasAvailable, adsFailed);
    }
    OnSwitchToRunning.Raise();
    if (_reviveFX) {
        _reviveFX->Owner().SetActive(true);
        if (_reviveFX->ReviveAnimation) {
            _reviveFX->ReviveAnimation->Play();
        }
    }
    // Without a clip the length is zero, and the effects are hidden again in the same step that
    // showed them.
    const float effectLength = ReviveAnimationClip ? ReviveAnimationClip->Length() : 0.0f;
    for (float timeLeft = effectLength; timeLeft > 0;) {
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    ShowEffects(false);
}

void Revive::HideObstaclesAhead() {
    const Ref<RouteManager> routes = RouteManager::Instance();
    const Ref<Route> route = routes ? routes->CharacterRoute() : nullptr;
    // The revive itself still goes ahead; only the clearing is left out.
    if (!route || !character || !game) {
        return;
    }
    // The cleared stretch grows with speed: a distance of 200 at a normalized speed of 1.5 clears
    // 300 from the runner's position.
    route->Builder().HideLogic(character->GamePosition().z, RemoveObstaclesDistance * game->CurrentSpeedNormalized());
}

void Revive::ShowEffects(bool visible) {
    if (_reviveFX) {
        _reviveFX->Owner().SetActive(visible);
    }
    if (_reviveParticles) {
        _reviveParticles->Owner().SetActive(visible);
    }
}

}  // namespace zemlin

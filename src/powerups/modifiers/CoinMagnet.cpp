/*
 * Runs the coin magnet: while its timer lasts, a trigger collider on the runner catches coins and
 * sends them to the magnet. The routine from `Begin` switches on the mesh, pose, music loop and
 * collider, moves the coin effect along each frame, and hands over to `EndCoinMagnetLogic`, which
 * `Reset` shares. Collisions and teleport events arrive between steps, and the pose is only
 * restarted when `_isActive` says that the magnet is on. `Initialize` has to come first; the
 * routine calls it if no runner is known yet.
 */
#include "powerups/modifiers/CoinMagnet.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinCurve.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"

namespace zemlin {

ENGINE_REGISTER(CoinMagnet);

namespace {

// Constant-initialized, so it is already a valid empty reference before any code at start-up runs.
constinit Ref<CoinMagnet> instance;

void ChangeLoop(AudioState state) {
    if (const Ref<AudioStateLoop> loops = AudioStateLoop::Instance()) {
        loops->ChangeLoop(state);
    }
}

}  // namespace

void CoinMagnet::Describe(TypeBuilder<CoinMagnet>& type) {
    type.Base<CharacterModifier>().Field("pullSpeed", &CoinMagnet::pullSpeed);
}

Ref<CoinMagnet> CoinMagnet::Instance() {
    if (!instance) {
        // Covers a call that comes before `WhenCreated` has registered the component; the result
        // is kept for later calls.
        instance = Scene::FindFirst<CoinMagnet>();
    }
    return instance;
}

void CoinMagnet::WhenCreated() {
    instance = Ref<CoinMagnet>(this);
}

// Each hook is taken off before it is put on, since the model and the first step may both ask.
void CoinMagnet::Initialize() {
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    _game = Game::Instance();
    if (coinMagnetCollisionNotifier) {
        // Must come before the field is overwritten, or the handler would stay on the old notifier
        // when the runner's collider has changed.
        coinMagnetCollisionNotifier->TriggerEnter.Remove(this, &CoinMagnet::CoinHit);
    }
    coinMagnetCollisionNotifier = character ? character->CoinMagnetCollider : nullptr;
    coinMagnetCollider = coinMagnetCollisionNotifier ? coinMagnetCollisionNotifier->Collider() : nullptr;
    const Ref<CharacterPickupParticles> particles = character ? character->CharacterPickupParticleSystem() : nullptr;
    coinEFX = particles ? particles->CoinEFX : nullptr;

    if (coinMagnetCollisionNotifier) {
        coinMagnetCollisionNotifier->TriggerEnter.Add(this, &CoinMagnet::CoinHit);
    }
    if (character) {
        character->OnResetTeleportFX.Remove(this, &CoinMagnet::OnResetTeleportFX);
        character->OnResetTeleportFX.Add(this, &CoinMagnet::OnResetTeleportFX);
    }
    if (characterRendering) {
        // Several teleport events lead to the same handler, which puts the holding pose back.
        characterRendering->OnExtraTeleboardEffectEnd.Remove(this, &CoinMagnet::OnResetTeleportFX);
        characterRendering->OnExtraTeleboardEffectEnd.Add(this, &CoinMagnet::OnResetTeleportFX);
        characterRendering->OnResetCharacterTeleportFX.Remove(this, &CoinMagnet::OnResetTeleportFX);
        characterRendering->OnResetCharacterTeleportFX.Add(this, &CoinMagnet::OnResetTeleportFX);
    }
    SetUpHoldAnimation();
    if (_game) {
        _game->OnCharacterModelRecreated.Remove(this, &CoinMagnet::SetUpHoldAnimation);
        // A recreated model has a new clip player state to prepare, so the mask, layer and weight
        // are set again each time.
        _game->OnCharacterModelRecreated.Add(this, &CoinMagnet::SetUpHoldAnimation);
    }
}

void CoinMagnet::WhenDestroyed() {
    // The base class lets the routine go, so an override has to call it.
    CharacterModifier::WhenDestroyed();
    // Only clears the shared reference if it still points here; another magnet created since then
    // keeps its registration.
    if (instance == this) {
        instance = nullptr;
    }
    if (_game) {
        _game->OnCharacterModelRecreated.Remove(this, &CoinMagnet::SetUpHoldAnimation);
    }
    if (coinMagnetCollisionNotifier) {
        coinMagnetCollisionNotifier->TriggerEnter.Remove(this, &CoinMagnet::CoinHit);
    }
    if (character) {
        character->OnResetTeleportFX.Remove(this, &CoinMagnet::OnResetTeleportFX);
    }
}

// Prepares the pose without showing it. If the model has no such clip, nothing is set and the
// magnet works without a pose.
void CoinMagnet::SetUpHoldAnimation() {
    const Ref<ClipPlayer> animation = characterRendering ? characterRendering->CharacterAnimation() : nullptr;
    const Ref<ClipState> hold = animation ? animation->FindState(AnimationNameHoldMagnet) : nullptr;
    if (!hold) {
        return;
    }
    const Ref<CharacterModel> model = character ? character->CharacterModel() : nullptr;
    if (const Ref<Transform> shoulder = model ? model->ShoulderTransform() : nullptr) {
        // Limits the clip to the shoulder and what hangs below it, so the rest of the body goes on
        // with its running animation.
        hold->AddMask(shoulder);
    }
    hold->SetLayer(CoinMagnetAnimationLayer);
    hold->SetWeight(CoinMagnetAnimationWeight);
    hold->SetEnabled(false);
}

void CoinMagnet::PlayCoinMagnetAnimation() {
    const Ref<ClipPlayer> animation = characterRendering ? characterRendering->CharacterAnimation() : nullptr;
    const Ref<ClipState> hold = animation ? animation->FindState(AnimationNameHoldMagnet) : nullptr;
    if (!hold) {
        return;
    }
    hold->SetEnabled(true);
    animation->Play(AnimationNameHoldMagnet);
    hold->SetWeight(CoinMagnetAnimationWeight);  // Playing starts a state at full weight.
}

void CoinMagnet::OnResetTeleportFX() {
    // These events also come when no magnet is on, and then the pose must stay off.
    if (_isActive) {
        PlayCoinMagnetAnimation();
    }
}

Routine CoinMagnet::Begin() {
    if (!character) {
        Initialize();
    }
    // Looked up in the first step rather than in `Initialize`, because the model may have been
    // recreated since.
    const Ref<CharacterModel> model = character ? character->CharacterModel() : nullptr;
    const Ref<MeshRenderer> magnet = model ? model->MeshCoinMagnet() : nullptr;
    if (magnet) {
        magnet->SetEnabled(true);
    }
    GameStats& stats = GameStats::Instance();
    stats.PickedUpPowerupsIncrement();
    _paused = false;
    ChangeLoop(AudioState::Magnet);
    if (character && character->IsStumbling()) {
        // The stumble is ended before the holding pose starts.
        character->StopStumble();
    }
    _isActive = true;
    SetEnabled(true);
    PlayCoinMagnetAnimation();
    _powerup = stats.TriggerPowerup(UpgradeType::coinmagnet, false);
    if (coinMagnetCollider) {
        coinMagnetCollider->SetEnabled(true);
    }
    // Cleared before the loop tests it; a signal left from the last activation would end the
    // magnet at once.
    stop = StopSignal::DONT_STOP;

    while (HasTimeLeft(true) && stop == StopSignal::DONT_STOP) {
        if (magnet) {
            // The coin effect is placed in world space, so it has to be moved to the magnet again
            // on every frame.
            SetCoinEffectPosition(magnet->Node().Position());
        }
        co_await NextFrame();
    }
    // Reached by time running out and by either stop signal alike; the two signals make no
    // difference here.
    EndCoinMagnetLogic();
}

// Also runs when a second magnet is picked up during the first. Everything goes off here, and the
// new routine switches it on again in its first step.
void CoinMagnet::Reset() {
    CharacterModifier::Reset();
    EndCoinMagnetLogic();
}

// Can run without `Begin` having run, for example from `Reset`, so every object is tested first.
// The model is looked up anew, since the routine's local reference is out of reach here.
void CoinMagnet::EndCoinMagnetLogic() {
    if (coinMagnetCollider) {
        coinMagnetCollider->SetEnabled(false);
    }
    _isActive = false;
    SetEnabled(false);
    const Ref<CharacterModel> model = character ? character->CharacterModel() : nullptr;
    if (const Ref<MeshRenderer> magnet = model ? model->MeshCoinMagnet() : nullptr) {
        magnet->SetEnabled(false);
    }
    ResetCoinEffectPosition();
    const Ref<ClipPlayer> animation = characterRendering ? characterRendering->CharacterAnimation() : nullptr;
    if (const Ref<ClipState> hold = animation ? animation->FindState(AnimationNameHoldMagnet) : nullptr) {
        hold->SetEnabled(false);
    }
    ChangeLoop(AudioState::MagnetStop);
    // Stays silent while time is left, so a magnet that was stopped early makes no power-down
    // sound.
    PlayPowerDownSoundIfTimeRanOut();
}

void CoinMagnet::CoinHit(engine::Collider& collider) {
    const Ref<Coin> coin = collider.Owner().Get<Coin>();
    // Whatever else touches the trigger has no `Coin` and is ignored.
    if (!coin || !character) {
        return;
    }
    // The coin curves' top level; here a height of exactly 70 already counts as on it.
    const bool coinOnTop = coin->Node().Position().y >= CoinCurve::TOP_LEVEL_HEIGHT_THRESHOLD;
    const bool runnerOnTop = character->Node().Position().y >= CoinCurve::TOP_LEVEL_HEIGHT_THRESHOLD;
    // The magnet only pulls on its own level. A coin at 75 is left alone by a runner at 69 though
    // they are 6 apart, while a coin at 70 and a runner at 90 both count as on top, so that coin
    // is pulled.
    if (coinOnTop == runnerOnTop) {
        coin->MoveToMagnet(pullSpeed);
    }
}

void CoinMagnet::SetCoinEffectPosition(Vec3 worldPosition) {
    if (coinEFX) {
        coinEFX->SetPosition(worldPosition);
    }
}

void CoinMagnet::ResetCoinEffectPosition() {
    const Ref<CharacterPickupParticles> particles = character ? character->CharacterPickupParticleSystem() : nullptr;
    if (coinEFX && particles) {
        // Puts the effect back at its usual offset from its parent, undoing the world positions
        // set while the magnet was on.
        coinEFX->SetLocalPosition(particles->coinEfxOffset);
    }
}

}  // namespace zemlin

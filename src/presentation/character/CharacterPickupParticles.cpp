/*
 * Gives each pickup its feedback: a sound for coins and power-ups, a brief flash of a scene
 * object, and for hunt tokens an effect played by a sibling component. A coin's height goes
 * through CoinPitch, the result is written into the shared clip settings, the clip is played and
 * the Flash routine is started. Two counters, coinStairway and flyWay, carry the melody from one
 * coin to the next, so the order in which coins are reported decides what is heard. The end of a
 * jetpack flight clears the flight counter through an event hooked up at start.
 */
#include "presentation/character/CharacterPickupParticles.h"

#include <cmath>

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "foundation/motion/pTween.h"
#include "foundation/random/TRandom.h"
#include "foundation/states/StateMachine.h"
#include "presentation/audio/So.h"
#include "presentation/effects/pickups/HuntTokenCollectVFXManager.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPickupParticles);

namespace {

constexpr float SEMITONES_PER_OCTAVE = 12;
constexpr float FULL_TURN = 360;

/// Heights at which rows of coins lie on a surface. A coin at one of these starts the climb over, so that every row
/// begins at the bottom of the scale and only the coins of a jump's arc climb it. This track lays its rows a coin's
/// lift of 5 above the ground's top (0.6) and above a train's roof (29.8); the others are the chime's standing ones.
struct Band {
    float low;
    float high;
};
// Anything below this counts as ground, negative heights included, since there is no lower bound.
constexpr float GROUND_BAND = 0.1f;
constexpr Band RESET_BANDS[] = {{5.55f, 5.65f},   {8.795f, 8.805f}, {9.95f, 10.05f},
                                {28.95f, 29.05f}, {34.75f, 34.85f}, {34.95f, 35.05f}};

bool IsResetHeight(float y) {
    if (y < GROUND_BAND) {
        return true;
    }
    for (const Band& band : RESET_BANDS) {
        // Both ends are excluded. The margins absorb small offsets in a coin's placement: a ground
        // row sits at 0.6 + 5 = 5.6, inside 5.55 to 5.65, and a roof row at 29.8 + 5 = 34.8,
        // inside 34.75 to 34.85.
        if (band.low < y && y < band.high) {
            return true;
        }
    }
    return false;
}

// Twelve semitones double the pitch, and the final half brings the result down by one octave: 12
// gives 2 * 0.5 = 1, 24 gives 4 * 0.5 = 2, and 28 gives about 2.52.
float PitchOf(int semitones) {
    return std::pow(2.0f, static_cast<float>(semitones) / SEMITONES_PER_OCTAVE) * 0.5f;
}

}  // namespace

void CharacterPickupParticles::EffectDetails::Describe(TypeBuilder<EffectDetails>& type) {
    type.Field("target", &EffectDetails::target)
        .Field("duration", &EffectDetails::duration)
        .Field("scaleCurve", &EffectDetails::scaleCurve);
}

// Once found, the renderer is kept, so a target assigned later does not replace it. A failed
// lookup is not remembered: the next call tries again, and logs again if the target is still null.
Ref<engine::Renderer> CharacterPickupParticles::EffectDetails::Renderer() {
    if (_renderer) {
        return _renderer;
    }
    if (!target) {
        Console::Error("A EffectDetails.target of CharacterPickupParticles is null, please fix!");
        return nullptr;
    }
    _renderer = target->Owner().Get<engine::Renderer>();
    return _renderer;
}

Ref<engine::Material> CharacterPickupParticles::EffectDetails::MaterialInstance() {
    if (_materialInstance) {
        return _materialInstance;
    }
    const Ref<engine::Renderer> renderer = Renderer();
    if (!renderer) {
        return nullptr;
    }
    _materialInstance = renderer->OwnMaterial();
    return _materialInstance;
}

void CharacterPickupParticles::Describe(TypeBuilder<CharacterPickupParticles>& type) {
    type.Base<Component>()
        .Field("CoinEFX", &CharacterPickupParticles::CoinEFX)
        .Field("PowerUpEFX", &CharacterPickupParticles::PowerUpEFX)
        .Field("master", &CharacterPickupParticles::master)
        .Field("CoinPickup", &CharacterPickupParticles::CoinPickup)
        .Field("PowerUpPickup", &CharacterPickupParticles::PowerUpPickup)
        .Field("CoinDistanceForStairway", &CharacterPickupParticles::CoinDistanceForStairway)
        .Field("pentatonicScale", &CharacterPickupParticles::pentatonicScale)
        .Field("compressCurve", &CharacterPickupParticles::compressCurve)
        .Field("coinEffect", &CharacterPickupParticles::coinEffect)
        .Field("powerupEffect", &CharacterPickupParticles::powerupEffect);
}

void CharacterPickupParticles::WhenStarted() {
    // Without a jetpack state nothing is subscribed, and flyWay then returns to 0 only when a coin
    // at or below HIGH_AIR_HEIGHT is taken.
    if (const Shared<FlyingState> jetpack =
            GameStateMachine::Instance().GetState<FlyingState>(GameStateMachine::JetpackStateId)) {
        jetpack->OnStop.Add(this, &CharacterPickupParticles::OnJetpackStop);
    }
    huntTokenCollectVFXManager = Owner().Get<HuntTokenCollectVFXManager>();
}

// Picks one of three cases by height, and each also updates the counters, so calling this just to
// peek at a pitch would advance the melody.
float CharacterPickupParticles::CoinPitch(float height) {
    // The code below reads front() and indexes up to size() - 1, so the scale must hold at least
    // one entry.
    if (pentatonicScale.empty()) {
        pentatonicScale.push_back(SEMITONES_PER_OCTAVE);  // Content promises one entry; a missing one plays pitch 1.
    }
    if (height > HIGH_AIR_HEIGHT) {
        coinStairway = 0;
        // The count is read before it is raised, so the first coin samples the curve at 0 and the
        // 25th at 24 / 48 = 0.5. The count is not capped: from the 50th coin on the curve is asked
        // for a point beyond 1.
        const float pitch = std::pow(2.0f, compressCurve.Evaluate(static_cast<float>(flyWay) / HIGH_AIR_COINS));
        flyWay += 1;
        return pitch;
    }
    if (IsResetHeight(height)) {
        coinStairway = 0;
        flyWay = 0;
        return PitchOf(pentatonicScale.front());
    }
    flyWay = 0;
    // The step is taken before the note is read, so the first arc coin after a reset plays entry
    // 1, not entry 0. With the default 17 entries the index stops at 16, and further coins repeat
    // the top note.
    if (coinStairway < static_cast<int>(pentatonicScale.size()) - 1) {
        coinStairway += 1;
    }
    return PitchOf(pentatonicScale[static_cast<std::size_t>(coinStairway)]);
}

void CharacterPickupParticles::PickedUpCoin(Transform& coin) {
    const float pitch = CoinPitch(coin.Position().y);
    // Both ends of the pitch range get the same value, leaving no spread around the chosen note.
    // They must be set before the clip is handed to playSound.
    CoinPickup.minPitch = pitch;
    CoinPickup.maxPitch = pitch;
    if (So::Instance) {
        So::Instance->playSound(CoinPickup, false);
    }
    StartRoutine(Flash(true));
}

void CharacterPickupParticles::PickedUpPowerUp() {
    if (So::Instance) {
        So::Instance->playSound(PowerUpPickup, false);
    }
    StartRoutine(Flash(false));
}

void CharacterPickupParticles::PickedUpDefaultPowerUp() {
    StartRoutine(Flash(false));
}

void CharacterPickupParticles::PickedUpHuntToken() {
    // The reference is filled in by WhenStarted, and stays empty if the owner has no such
    // component.
    if (!huntTokenCollectVFXManager) {
        throw InvalidOperationError("PickedUpHuntToken is called before the huntTokenCollectVFXManager is set!");
    }
    huntTokenCollectVFXManager->PlayEffect();
}

void CharacterPickupParticles::OnJetpackStop() {
    flyWay = 0;
}

// Flashes overlap freely: a quick row of coins restarts the flash before the last one has faded.
Routine CharacterPickupParticles::Flash(bool isCoin) {
    EffectDetails& effect = isCoin ? coinEffect : powerupEffect;
    if (effect.target) {
        // The random turn is multiplied onto the current rotation, so turns add up from flash to
        // flash.
        const Quat spin = AroundAxis(TRandom::Range(0.0f, FULL_TURN), axis::FORWARD);
        effect.target->SetLocalRotation(effect.target->LocalRotation() * spin);
    }
    // Resolved before the tween so that an effect lacking either one ends here without waiting out
    // its duration.
    const Ref<Material> material = effect.MaterialInstance();
    const Ref<Renderer> renderer = effect.Renderer();
    if (!material || !renderer) {
        co_return;
    }
    co_await pTween::To(effect.duration, {this, [this, isCoin](float t) {
                                              // References are fetched afresh at each step, so a
                                              // step is skipped if one of them has become empty
                                              // since the flash began.
                                              EffectDetails& shown = isCoin ? coinEffect : powerupEffect;
                                              const Ref<Renderer> flash = shown.Renderer();
                                              const Ref<Material> paint = shown.MaterialInstance();
                                              if (!flash || !paint || !shown.target) {
                                                  return;
                                              }
                                              // Enabled at each step rather than once: when an
                                              // earlier, overlapping flash ends it switches the
                                              // shared renderer off, and the next step of the
                                              // later flash switches it back on.
                                              flash->SetEnabled(true);
                                              paint->SetColor("_MainColor", Lerp(Color::WHITE, Color::BLACK, t));
                                              const float scale = shown.scaleCurve.Evaluate(t);
                                              shown.target->SetLocalScale(Vec3(scale));
                                          }});
    if (const Ref<Renderer> flash = effect.Renderer()) {
        flash->SetEnabled(false);
    }
}

}  // namespace zemlin

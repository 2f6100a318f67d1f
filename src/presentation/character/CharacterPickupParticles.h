#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace zemlin {

class HuntTokenCollectVFXManager;

/// The flash and the sound that every pickup gives on the runner.
///
/// Coins chime: a row collected above the ground climbs a scale, a step a coin, until a coin on the ground or at one
/// of the track's usual heights starts it over. Coins high in the air, on a jetpack flight, follow a curve of their own
/// that moves on with each coin until the flight ends or a lower coin is taken. The climb carries over from one run to
/// the next. Main thread only.
class CharacterPickupParticles : public Component {
public:
    static void Describe(TypeBuilder<CharacterPickupParticles>& type);

    /// A flash: a quick spin, scale and fade of one object.
    struct EffectDetails {
        static void Describe(TypeBuilder<EffectDetails>& type);

        Ref<Transform> target;
        float duration = 0.05f;   ///< Seconds of game time. Much above 0.2 and a row of coins blurs into one glow.
        HermiteCurve scaleCurve;  ///< Over 0 to 1.
        /// The target's renderer, taken on first use.
        Ref<engine::Renderer> Renderer();
        /// The renderer's own copy of its material, taken on first use.
        Ref<engine::Material> MaterialInstance();

    private:
        Ref<engine::Renderer> _renderer;
        Ref<engine::Material> _materialInstance;
    };

    /// Where `CoinEFX` rests under the runner; the coin magnet carries it off while it runs.
    static constexpr Vec3 coinEfxOffset{0, 0, 1.2f};
    /// Above this world height a coin counts as taken in flight.
    static constexpr float HIGH_AIR_HEIGHT = 80;
    /// The high-air count at which the curve has run its course.
    static constexpr float HIGH_AIR_COINS = 48;

    Ref<Transform> CoinEFX;
    Ref<Transform> PowerUpEFX;
    Ref<Transform> master;
    AudioClipInfo CoinPickup;  ///< Its pitches are set anew for every coin.
    AudioClipInfo PowerUpPickup;
    float CoinDistanceForStairway = 0;
    int coinStairway = 0;
    int flyWay = 0;
    /// Semitones. Half an octave is taken off each, so the first entry of 12 plays at pitch 1.
    std::vector<int> pentatonicScale{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    /// From the share of `HIGH_AIR_COINS` taken in flight to the power of 2 that the pitch is.
    HermiteCurve compressCurve;
    EffectDetails coinEffect;
    EffectDetails powerupEffect;

    void PickedUpCoin(Transform& coin);
    /// The sound and flash of any pickup taken from a spawn point.
    void PickedUpPowerUp();
    /// The flash alone, for the board.
    void PickedUpDefaultPowerUp();
    void PickedUpHuntToken();
    void OnJetpackStop();

    /// What the next coin at that height plays at, moving the climb on.
    float CoinPitch(float height);

private:
    void WhenStarted() override;

    Routine Flash(bool isCoin);

    Ref<HuntTokenCollectVFXManager> huntTokenCollectVFXManager;
};

}  // namespace zemlin

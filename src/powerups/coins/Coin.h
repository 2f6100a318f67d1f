#pragma once

// A coin on the track. Coins are pooled: each copy of the coin manager's template makes its visible content once,
// and that content carries this component on a direct child of the copy's root, which goes back to the pool when the
// coin leaves play. A curve lays coins as its chunk comes into play, and the jetpack and the pogo stick lay their
// own. The coin manager steps every active coin once a frame: a coin leaves play once the runner is 30 units past
// it, and when its track object goes. A magnet pulls it along a flight with its collider off; it is paid on arrival.

#include <memory>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/modifiers/CoinMagnetMovement.h"

namespace engine {
class Collider;
}

namespace zemlin {

class Character;
class CharacterPickupParticles;
class CoinCurve;
class CoinRenderer;
class TrackObject;

class Coin : public Component {
public:
    static void Describe(TypeBuilder<Coin>& type);

    /// Each coin owns two: to the coin magnet, and to the super sneakers.
    using CoinMagnetMovement = zemlin::CoinMagnetMovement;

    /// Under the magnet, which the runner holds at about her chest.
    static constexpr Vec3 MagnetEndOffset{0, -6, 0};
    /// Units behind the runner, in game z, at which a coin leaves play unpaid.
    static constexpr float PassedDistance = 30;

    /// Once for each pooled copy; also when the component is created.
    void Initialize();
    void Activate(bool fromTrackObject);
    void Deactivate(bool fromTrackObject);
    void UpdateCoin(float time, float characterWorldZ, float characterGameZ, bool isLowPerformance);

    /// The runner has touched it: paid when active, then gone with an effect.
    void Pickup(Ref<CharacterPickupParticles> pickupParticles);
    void MoveToMagnet(float pullSpeed);
    void MoveToSuperSneakers(float pullSpeed);
    void ToggleRenderer(bool enabled);
    void SetCurve(Ref<CoinCurve> curve) { _curve = std::move(curve); }
    Ref<CoinCurve> Curve() const { return _curve; }

    bool IsActive() const { return _active; }

private:
    void WhenCreated() override { Initialize(); }
    void WhenDestroyed() override;

    void TrackObject_OnActivate() { Activate(true); }
    void TrackObject_OnDeactivate() { Deactivate(true); }
    void MagnetMovement_OnComplete();
    void SuperSneakersMagnetMovement_OnComplete();
    Ref<CharacterPickupParticles> PickupParticles();

    bool _active = false;
    bool _isInitialized = false;
    Ref<TrackObject> _trackObject;
    Ref<CoinRenderer> _coinRenderer;
    Ref<engine::Collider> _collider;
    Ref<Transform> _transform;
    Ref<zemlin::Character> _character;
    Ref<CoinCurve> _curve;
    std::unique_ptr<CoinMagnetMovement> _coinMagnetMovement;
    std::unique_ptr<CoinMagnetMovement> _superSneakerMagnetMovement;
};

}  // namespace zemlin

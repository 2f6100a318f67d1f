/*
 * Runs one coin through repeated use: `Initialize` sets it up once, after which it is activated
 * and deactivated together with its track object, whichever of the two starts. `UpdateCoin`
 * advances the two kinds of flight towards the player; one that arrives calls its completion
 * handler, which picks the coin up and so deactivates it. `Initialize` must come first, because
 * the other methods use the node and the flights without checking them. `CoinManager` and
 * `CoinStats` are told of each change of state.
 */
#include "powerups/coins/Coin.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/singletons/SingletonComponent.h"
#include "powerups/coins/CoinCurve.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/coins/CoinRenderer.h"
#include "powerups/coins/CoinStats.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "run/character/Character.h"
#include "run/stats/GameStats.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

ENGINE_REGISTER(Coin);

void Coin::Describe(TypeBuilder<Coin>& type) {
    type.Base<Component>()
        .Field("_trackObject", &Coin::_trackObject)
        .Field("_coinRenderer", &Coin::_coinRenderer)
        .Field("_collider", &Coin::_collider);
}

// The coin ------------------------------------------------------------------------------------------------------------

void Coin::Initialize() {
    // A second run would add the handlers again and count the coin twice.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // A component set in the scene data wins; otherwise it is looked up on the coin's own object.
    // Each may still be missing, hence the checks throughout.
    if (!_trackObject) {
        _trackObject = Owner().Get<TrackObject>();
    }
    if (!_coinRenderer) {
        _coinRenderer = Owner().Get<CoinRenderer>();
    }
    if (!_collider) {
        _collider = Owner().Get<engine::Collider>();
    }
    _transform = Node();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &Coin::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &Coin::TrackObject_OnDeactivate);
    }
    _character = Character::Instance();
    // Both flights move the same node, and each has its own completion handler, since only the
    // magnet's is counted in the game's statistics.
    _coinMagnetMovement = std::make_unique<CoinMagnetMovement>(_transform, MagnetEndOffset, false);
    _superSneakerMagnetMovement = std::make_unique<CoinMagnetMovement>(_transform, MagnetEndOffset, true);
    _coinMagnetMovement->OnComplete.Add(this, &Coin::MagnetMovement_OnComplete);
    _superSneakerMagnetMovement->OnComplete.Add(this, &Coin::SuperSneakersMagnetMovement_OnComplete);
    CoinStats::New.NotifyCoinCreated();
}

void Coin::Activate(bool fromTrackObject) {
    if (_active) {
        return;
    }
    // Set before the track object is activated, because that may call back into this method; the
    // check above then ends the second call.
    _active = true;
    if (!fromTrackObject && _trackObject) {
        _trackObject->Activate();
    }
    // A flight has moved the node and switched the collider off, so a coin that is used again
    // needs both put back.
    _transform->SetLocalPosition({});
    if (_collider) {
        _collider->SetEnabled(true);
    }
    if (_coinRenderer) {
        _coinRenderer->ToggleRenderers(true);
    }
    if (const Ref<CoinManager> manager = CoinManager::Instance()) {
        manager->NotifyCoinActivated(*this);
    }
    CoinStats::New.NotifyCoinActivated();
}

void Coin::Deactivate(bool fromTrackObject) {
    if (!_active) {
        return;
    }
    // Cleared first for the same reason as in `Activate`: the track object or the curve may call
    // back.
    _active = false;
    if (!fromTrackObject && _trackObject) {
        _trackObject->Deactivate();
    }
    if (const Ref<CoinManager> manager = CoinManager::Instance()) {
        manager->NotifyCoinDeactivated(*this);
    }
    // Stops a flight under way, which could otherwise move the coin or complete after it has been
    // put to use again.
    _coinMagnetMovement->Reset();
    _superSneakerMagnetMovement->Reset();
    // `_curve` is cleared before the call, so if the curve deactivates the coin in turn, there is
    // no link left to follow.
    if (const Ref<CoinCurve> curve = _curve) {
        _curve = nullptr;
        curve->DeactivateCoin(*this);
    }
    CoinStats::New.NotifyCoinDeactivated();
}

void Coin::UpdateCoin(float time, float characterWorldZ, float characterGameZ, bool isLowPerformance) {
    // The flights go first, as an arrival deactivates the coin and there is then nothing left to
    // place or draw.
    _coinMagnetMovement->Update();
    _superSneakerMagnetMovement->Update();
    if (!_active) {
        return;  // A flight that arrived has collected it.
    }
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    const float gameZ = origin ? origin->GetGamePosition(*_transform).z : _transform->Position().z;
    // A missed coin goes without a reward. If `PassedDistance` were 10 and the character stood at
    // 100, a coin at 90 would go and one at 90.5 would stay. Both positions are in game space;
    // without a `GamePositionRoot` the coin's world z is taken as it is.
    if (gameZ <= characterGameZ - PassedDistance) {
        Deactivate(false);
        return;
    }
    if (_coinRenderer) {
        _coinRenderer->UpdateCoinRenderer(time, characterWorldZ, isLowPerformance);
    }
}

void Coin::Pickup(Ref<CharacterPickupParticles> pickupParticles) {
    // Only an active coin pays, and `Deactivate` at the end clears the flag, so a second pickup of
    // the same coin earns nothing. It has to stay last. The particles play in either case.
    if (_active) {
        if (const Ref<CoinManager> manager = CoinManager::Instance()) {
            manager->RewardCoin();
            manager->RaiseOnCoinCollected();
        }
    }
    if (pickupParticles) {
        pickupParticles->PickedUpCoin(*_transform);
    }
    Deactivate(false);
}

void Coin::MoveToMagnet(float pullSpeed) {
    // Off for the flight, so that touching something on the way can't collect the coin before it
    // arrives.
    if (_collider) {
        _collider->SetEnabled(false);
    }
    _coinMagnetMovement->Activate(pullSpeed);
}

void Coin::MoveToSuperSneakers(float pullSpeed) {
    if (_collider) {
        _collider->SetEnabled(false);
    }
    _superSneakerMagnetMovement->Activate(pullSpeed);
}

void Coin::MagnetMovement_OnComplete() {
    // `Pickup` deactivates the coin, which resets this very flight while its `OnComplete` is still
    // being raised. The collider comes back on only afterwards, when the coin has been collected.
    Pickup(PickupParticles());
    if (_collider) {
        _collider->SetEnabled(true);
    }
    GameStats::Instance().CoinMagnetCountIncrement();
}

void Coin::SuperSneakersMagnetMovement_OnComplete() {
    Pickup(PickupParticles());
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

Ref<CharacterPickupParticles> Coin::PickupParticles() {
    // Null without a character, which `Pickup` accepts: the coin still pays, just without
    // particles.
    return _character ? _character->CharacterPickupParticleSystem() : nullptr;
}

void Coin::ToggleRenderer(bool enabled) {
    if (_coinRenderer) {
        _coinRenderer->ToggleRenderers(enabled);
    }
}

void Coin::WhenDestroyed() {
    // Both are asked before `Instance()`, so that a coin destroyed while the singletons shut down
    // doesn't reach for the manager.
    if (CoinManager::IsInstantiated() && !SingletonComponentBase::IsShuttingDown) {
        if (const Ref<CoinManager> manager = CoinManager::Instance()) {
            manager->NotifyCoinDestroyed(*this);
        }
    }
    CoinStats::New.NotifyCoinDestroyed();
}

}  // namespace zemlin

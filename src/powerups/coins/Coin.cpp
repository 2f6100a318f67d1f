#include "powerups/coins/Coin.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/singletons/SingletonComponent.h"
#include "powerups/coins/CoinCurve.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/coins/CoinRenderer.h"
#include "powerups/coins/CoinStats.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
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

// The flight ----------------------------------------------------------------------------------------------------------

Coin::CoinMagnetMovement::CoinMagnetMovement(Ref<Transform> coinTransform, Vec3 endPositionOffset,
                                             bool usedForSuperSneakers)
    : _coinTransform(std::move(coinTransform)),
      _endPositionOffset(endPositionOffset),
      _usedForSuperSneakers(usedForSuperSneakers),
      _game(Game::Instance()),
      _character(Character::Instance()) {}

void Coin::CoinMagnetMovement::Activate(float pullSpeed) {
    _startPosition = _coinTransform->Position();
    _startTime = Time::Scaled();
    const Vec3 runner = _character ? _character->TransformPosition() : _startPosition;
    const float speedNormalized = _game ? _game->CurrentSpeedNormalized() : 1.0f;
    _duration = glm::distance(_startPosition, runner) / (speedNormalized * pullSpeed);
    _active = true;
}

Vec3 Coin::CoinMagnetMovement::TargetPosition() const {
    Vec3 target = _character ? _character->TransformPosition() : _startPosition;
    if (const Ref<CharacterRendering> rendering = CharacterRendering::Instance()) {
        if (const Ref<CharacterModel> model = rendering->CharacterModel()) {
            if (_usedForSuperSneakers) {
                if (const auto mesh = model->MeshSuperSneaker()) {
                    target = mesh->Node().Position();
                }
            } else if (const auto mesh = model->MeshCoinMagnet()) {
                target = mesh->Node().Position();
            }
        }
    }
    return target + _endPositionOffset;
}

void Coin::CoinMagnetMovement::Update() {
    if (!_active) {
        return;
    }
    // A flight of no length (the coin was on the runner already) arrives at once.
    const float t = _duration > 0 ? (Time::Scaled() - _startTime) / _duration : 1.0f;
    const float k = std::clamp(t * t, 0.0f, 1.0f);
    _coinTransform->SetPosition(_startPosition + (TargetPosition() - _startPosition) * k);
    if (t >= 1) {
        OnComplete.Raise();
        _active = false;
    }
}

// The coin ------------------------------------------------------------------------------------------------------------

void Coin::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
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
    _active = true;
    if (!fromTrackObject && _trackObject) {
        _trackObject->Activate();
    }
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
    _active = false;
    if (!fromTrackObject && _trackObject) {
        _trackObject->Deactivate();
    }
    if (const Ref<CoinManager> manager = CoinManager::Instance()) {
        manager->NotifyCoinDeactivated(*this);
    }
    _coinMagnetMovement->Reset();
    _superSneakerMagnetMovement->Reset();
    if (const Ref<CoinCurve> curve = _curve) {
        _curve = nullptr;
        curve->DeactivateCoin(*this);
    }
    CoinStats::New.NotifyCoinDeactivated();
}

void Coin::UpdateCoin(float time, float characterWorldZ, float characterGameZ, bool isLowPerformance) {
    _coinMagnetMovement->Update();
    _superSneakerMagnetMovement->Update();
    if (!_active) {
        return;  // A flight that arrived has collected it.
    }
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    const float gameZ = origin ? origin->GetGamePosition(*_transform).z : _transform->Position().z;
    if (gameZ <= characterGameZ - PassedDistance) {
        Deactivate(false);
        return;
    }
    if (_coinRenderer) {
        _coinRenderer->UpdateCoinRenderer(time, characterWorldZ, isLowPerformance);
    }
}

void Coin::Pickup(Ref<CharacterPickupParticles> pickupParticles) {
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
    if (!_pickupParticles && _character) {
        _pickupParticles = _character->Owner().GetInChildren<CharacterPickupParticles>(Inactive::Include);
    }
    return _pickupParticles;
}

void Coin::ToggleRenderer(bool enabled) {
    if (_coinRenderer) {
        _coinRenderer->ToggleRenderers(enabled);
    }
}

void Coin::WhenDestroyed() {
    if (CoinManager::IsInstantiated() && !SingletonComponentBase::IsShuttingDown) {
        if (const Ref<CoinManager> manager = CoinManager::Instance()) {
            manager->NotifyCoinDestroyed(*this);
        }
    }
    CoinStats::New.NotifyCoinDestroyed();
}

}  // namespace zemlin

#include "powerups/modifiers/CoinMagnetMovement.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/character/CharacterModel.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

namespace {

/// Units above the runner's feet: where a coin's halo, 4.6 across its middle, still clears the ground she stands on.
constexpr float LOWEST_ABOVE_FEET = 4.6f;

}  // namespace

CoinMagnetMovement::CoinMagnetMovement(Ref<Transform> coinTransform, Vec3 endPositionOffset, bool usedForSuperSneakers)
    : _coinTransform(std::move(coinTransform)),
      _endPositionOffset(endPositionOffset),
      _usedForSuperSneakers(usedForSuperSneakers),
      _game(Game::Instance()),
      _character(Character::Instance()) {}

void CoinMagnetMovement::Activate(float pullSpeed) {
    if (!_coinTransform) {
        return;
    }
    const Vec3 start = _coinTransform->Position();
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    _startPosition = origin ? origin->GetGamePosition(start) : start;
    _startTime = Time::Scaled();
    const Vec3 runner = _character ? _character->TransformPosition() : start;
    const float speed = (_game ? _game->CurrentSpeedNormalized() : 1) * pullSpeed;
    _duration = glm::distance(start, runner) / speed;
    _active = true;
}

Vec3 CoinMagnetMovement::StartPosition() const {
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    return origin ? origin->GetWorldPosition(_startPosition) : _startPosition;
}

Vec3 CoinMagnetMovement::TargetPosition(Vec3 start) const {
    const Ref<CharacterModel> model = _character ? _character->CharacterModel() : nullptr;
    Ref<Transform> target;
    if (model && _usedForSuperSneakers) {
        if (const Ref<SkinRenderer> shoes = model->MeshSuperSneaker()) {
            target = &shoes->Node();
        }
    } else if (model) {
        if (const Ref<MeshRenderer> magnet = model->MeshCoinMagnet()) {
            target = &magnet->Node();
        }
    }
    if (!target && _character) {
        target = &_character->Node();
    }
    Vec3 point = (target ? target->Position() : start) + _endPositionOffset;
    // The sneakers stand at the runner's feet and the magnet at her hip, so the offset below them lies in the ground,
    // or the roof, that she stands on: a coin would sink into it, cut off along the ground's line as it arrives.
    if (_character) {
        point.y = std::max(point.y, _character->Node().Position().y + LOWEST_ABOVE_FEET);
    }
    return point;
}

void CoinMagnetMovement::Update() {
    if (!_active || !_coinTransform) {
        return;
    }
    // A coin caught right at the runner has no way to go, and arrives at once.
    const float t = _duration > 0 ? (Time::Scaled() - _startTime) / _duration : 1;
    const float k = std::clamp(t * t, 0.0f, 1.0f);
    const Vec3 start = StartPosition();
    _coinTransform->SetPosition(start + (TargetPosition(start) - start) * k);
    if (t >= 1) {
        OnComplete.Raise();
        _active = false;
    }
}

}  // namespace zemlin

#include "track/objects/moving/LerpedTurn.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/moving/MovingCarActivity.h"
#include "track/objects/moving/MovingCarDirectionChange.h"

namespace zemlin {

ENGINE_REGISTER(LerpedTurn);

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
/// From this share of the way on, the turn counts as done.
constexpr float END_OF_TURN = 0.99f;
/// How much the halfway heading leans away from the target's, so that the car swings out into the turn.
constexpr float HALF_WAY_LEAN = 0.2f;

/// Two rotations are alike to the engine when their dot product is this near 1.
bool AreAlike(Quat a, Quat b) {
    return glm::dot(a, b) > 1.0f - 1e-6f;
}

}  // namespace

void LerpedTurn::Describe(TypeBuilder<LerpedTurn>& type) {
    type.Base<Component>();
}

void LerpedTurn::Init(MovingCarActivity& car) {
    _movingCarActivity = car;
    _transform = car.Node();
}

void LerpedTurn::Reset() {
    _turnTrigger = nullptr;
    _turning = false;
}

void LerpedTurn::StartTurning(engine::Collider& trigger) {
    const Ref<MovingCarDirectionChange> marker = trigger.Owner().Get<MovingCarDirectionChange>();
    if (!marker || !marker->TargetDirection() || _turnTrigger.Get() == &trigger || _turning || !_transform) {
        return;
    }
    _turning = true;
    _turnTrigger = trigger;
    _turnTarget = marker->TargetDirection();
    _turnStartPoint = _transform->Position();
    _turnStartRotation = _transform->Rotation();
    _turnTargetDirectionForward = _turnTarget->Forward();
    _turnTargetRotation = _turnTarget->Rotation();
    _vectStartToTarget = _turnTarget->Position() - _turnStartPoint;
    _distanceStartToTarget = glm::length(_vectStartToTarget);
    _dirToTarget = Normalized(_vectStartToTarget);
    _turnHalfWayDirectionUp = Normalized(_transform->Up() + _turnTarget->Up());

    const float angle =
        AreAlike(_turnStartRotation, _turnTargetRotation)
            ? 0.0f
            : 2.0f * std::acos(std::min(std::abs(glm::dot(_turnStartRotation, _turnTargetRotation)), 1.0f)) *
                  DEGREES_PER_RADIAN;
    // A turn of more than a right angle, starting away from the target, heads straight at it first.
    if (angle > 90 && glm::dot(_transform->Forward(), _dirToTarget) < 0) {
        _turnHalfWayDirectionForward = _dirToTarget;
    } else {
        _turnHalfWayDirectionForward = Normalized(_dirToTarget - _turnTargetDirectionForward * HALF_WAY_LEAN);
    }
    _turnHalfWayRotation = LookAlong(_turnHalfWayDirectionForward, _turnHalfWayDirectionUp);
}

void LerpedTurn::Turn() {
    if (!_turning || !_transform) {
        return;
    }
    float progress = _distanceStartToTarget > 0
                         ? glm::dot(_transform->Position() - _turnStartPoint, _dirToTarget) / _distanceStartToTarget
                         : 1.0f;
    if (progress > END_OF_TURN) {
        progress = 1;
    }
    _colliderPassProgress = progress;
    if (progress < 0.5f) {
        _transform->SetRotation(Slerp(_turnStartRotation, _turnHalfWayRotation, 2 * progress));
    } else {
        _transform->SetRotation(Slerp(_turnHalfWayRotation, _turnTargetRotation, 2 * (progress - 0.5f)));
    }
    if (progress >= 1) {
        Reset();
    }
}

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/moving/ITurnable.h"

namespace zemlin {

/// Turns a car through a halfway rotation to the marker's, by how far it has come along the way to the target.
class LerpedTurn : public Component, public ITurnable {
public:
    static void Describe(TypeBuilder<LerpedTurn>& type);

    void Init(MovingCarActivity& car) override;
    void Turn() override;
    void StartTurning(engine::Collider& trigger) override;
    void Reset() override;

    bool Turning() const { return _turning; }
    Quat HalfWayRotation() const { return _turnHalfWayRotation; }

protected:
    /// 0 at the start of the turn, 1 at its end.
    float Progress() const { return _colliderPassProgress; }
    MovingCarActivity& Car() const { return *_movingCarActivity; }

private:
    Ref<MovingCarActivity> _movingCarActivity;
    Ref<Transform> _transform;
    bool _turning = false;
    float _colliderPassProgress = 0;
    Ref<engine::Collider> _turnTrigger;
    Ref<Transform> _turnTarget;
    Vec3 _turnStartPoint{};
    Quat _turnStartRotation{};
    Vec3 _vectStartToTarget{};
    Vec3 _dirToTarget{};
    float _distanceStartToTarget = 0;
    Vec3 _turnTargetDirectionForward{};
    Quat _turnTargetRotation{};
    Vec3 _turnHalfWayDirectionForward{};
    Vec3 _turnHalfWayDirectionUp{};
    Quat _turnHalfWayRotation{};
};

}  // namespace zemlin

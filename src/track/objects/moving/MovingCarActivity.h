#pragma once

#include "track/objects/moving/Activity.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace zemlin {

class CollisionNotifier;
class ITurnable;
class PlaceholderLifecycle;

/// A car that drives along the track by itself: it brakes behind slower cars, turns at direction markers, and hops
/// from chunk to chunk.
class MovingCarActivity : public Activity {
public:
    static void Describe(TypeBuilder<MovingCarActivity>& type);

    bool Braking() const { return _braking; }
    ITurnable* TurnableBehaviour() const;

    void Prepare(IMoveObjectActivityInitializer& initializer) override;
    void Stop() override;

    /// Factor on the speed: lowered in decelerating turns.
    float Acceleration = 1;

protected:
    void Initialize() override;
    void Execute() override;
    void WhenTriggerEntered(Collider& other) override;

private:
    void BrakingTrigger_Enter(Collider& other);
    void BrakingTrigger_Exit(Collider& other);
    Ref<MovingCarActivity> OtherCarOf(const Collider& collider) const;
    float GapToCarAhead() const;
    void Brake();
    void StopBraking();

    Ref<PlaceholderLifecycle> _carPlaceholderLifecycle;
    Ref<CollisionNotifier> _brakingTrigger;
    Ref<Component> _turnableBehaviour;  ///< An `ITurnable`.
    float _brakeStartSpeed = 0;
    float _brakeStartDistance = 0;
    bool _braking = false;
    Ref<MovingCarActivity> _carAhead;
    Ref<Transform> _carAheadTransforn;
    bool _carAheadMoveOpposite = false;
    Ref<engine::BoxCollider> _collider;
};

}  // namespace zemlin

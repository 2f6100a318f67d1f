/*
 * Drives a pooled car: each frame it follows the chunks, turns, brakes and then moves along its
 * forward axis. The brake trigger records the car ahead together with the gap and speed at that
 * moment, and Brake blends the speed from those values until StopBraking. Turning is left to an
 * ITurnable on the same object, which rotates the node and may lower Acceleration. Stop undoes
 * what Prepare set up and hands the car back to the pool.
 */
#include "track/objects/moving/MovingCarActivity.h"

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/CollisionNotifier.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"
#include "track/objects/moving/ITurnable.h"
#include "track/objects/moving/LerpedTurn.h"
#include "track/objects/moving/MovingCarDirectionChange.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(MovingCarActivity);

namespace {

/// Units a second under which a braking car stands still; units of gap under which it just follows.
constexpr float STANDSTILL = 1;

}  // namespace

void MovingCarActivity::Describe(TypeBuilder<MovingCarActivity>& type) {
    type.Base<Activity>()
        .Field("_carPlaceholderLifecycle", &MovingCarActivity::_carPlaceholderLifecycle)
        .Field("_brakingTrigger", &MovingCarActivity::_brakingTrigger);
}

ITurnable* MovingCarActivity::TurnableBehaviour() const {
    return _turnableBehaviour ? dynamic_cast<ITurnable*>(_turnableBehaviour.Get()) : nullptr;
}

void MovingCarActivity::Initialize() {
    Activity::Initialize();
    Acceleration = 1;
    _collider = Owner().Get<engine::BoxCollider>();
    if (_brakingTrigger) {
        _brakingTrigger->TriggerEnter.Add(this, &MovingCarActivity::BrakingTrigger_Enter);
        _brakingTrigger->TriggerExit.Add(this, &MovingCarActivity::BrakingTrigger_Exit);
    }
    // The first component that is an ITurnable wins. If there is none, a LerpedTurn is added, so
    // the calls to TurnableBehaviour after this need no null check.
    for (Component* component : Owner().Components()) {
        if (dynamic_cast<ITurnable*>(component)) {
            _turnableBehaviour = component;
            break;
        }
    }
    if (!_turnableBehaviour) {
        _turnableBehaviour = Owner().Add<LerpedTurn>();
    }
    TurnableBehaviour()->Init(*this);
}

void MovingCarActivity::Prepare(IMoveObjectActivityInitializer& initializer) {
    // Has to run first: it makes sure that Initialize has found the turn behaviour that is reset
    // below.
    Activity::Prepare(initializer);
    SetRunning(false);
    _braking = false;
    TurnableBehaviour()->Reset();
    if (_carPlaceholderLifecycle) {
        _carPlaceholderLifecycle->Spawn();
    }
}

void MovingCarActivity::Execute() {
    // On false, Stop has already despawned the car, so it must not be turned or moved any more.
    if (!FollowChunks()) {
        return;
    }
    // Turning and braking come before the move, so this frame's step already uses the new heading
    // and speed.
    TurnableBehaviour()->Turn();
    if (_braking) {
        Brake();
    }
    Transform& node = OwnTransform();
    node.SetPosition(node.Position() + node.Forward() * _speed * Time::Delta() * Acceleration);
}

void MovingCarActivity::WhenTriggerEntered(Collider& other) {
    if (other.HasTag("TrackEventTrigger")) {
        TurnableBehaviour()->StartTurning(other);
    }
}

Ref<MovingCarActivity> MovingCarActivity::OtherCarOf(const Collider& collider) const {
    // Looks up through the parents, so a collider on a child part still finds its car. The car's
    // own colliders give null.
    const Ref<MovingCarActivity> car = collider.Owner().GetInParents<MovingCarActivity>();
    return car && car.Get() != this ? car : nullptr;
}

void MovingCarActivity::BrakingTrigger_Enter(Collider& other) {
    const Ref<MovingCarActivity> ahead = OtherCarOf(other);
    if (!ahead) {
        return;
    }
    _carAhead = ahead;
    _carAheadTransforn = ahead->Node();
    _carAheadMoveOpposite = glm::dot(Node().Forward(), ahead->Node().Forward()) < 0;
    _braking = true;
    // GapToCarAhead reads the transform and the direction flag of the car ahead, so both must be
    // set before this.
    _brakeStartDistance = GapToCarAhead();
    _brakeStartSpeed = _speed;
}

void MovingCarActivity::BrakingTrigger_Exit(Collider& other) {
    // An exit does not end braking when the other car's collider sits under a direction marker.
    if (OtherCarOf(other) && !other.Owner().GetInParents<MovingCarDirectionChange>()) {
        StopBraking();
    }
}

float MovingCarActivity::GapToCarAhead() const {
    const Vec3 size = _collider ? _collider->Size() : Vec3(0);
    const float centreZ = _collider ? _collider->Centre().z : 0;
    const Transform& node = Node();
    const Vec3 gapStart = node.Position() + Vec3(0, 0, centreZ) + node.Forward() * 0.5f * (size.z + size.x);
    const float side = _carAheadMoveOpposite ? 1.0f : -1.0f;
    const Vec3 gapEnd = _carAheadTransforn->Position() + _carAheadTransforn->Forward() * side * 0.5f * size.z;
    return glm::distance(gapStart, gapEnd);
}

void MovingCarActivity::Brake() {
    if (!_carAhead || !_carAheadTransforn) {
        StopBraking();
        return;
    }
    const bool aheadStopped = !_carAhead->Running();
    const float gap = GapToCarAhead();
    const float aheadSpeed = _carAhead->Speed();
    // Braking begun at 300 with a gap of 100, behind a car at 200, gives a share of 0.5 and a
    // speed of 250 once the gap is 50. The clamp keeps a widening gap from raising the speed above
    // where braking began, and a start gap of 0 takes the other car's speed directly.
    const float share = _brakeStartDistance > 0 ? Clamp01(gap / _brakeStartDistance) : 0.0f;
    _speed = Lerp(aheadSpeed, _brakeStartSpeed, share);
    if (_speed < STANDSTILL) {
        _speed = 0;
        StopBraking();
        return;
    }
    // Ends the blend when little is left of it: at 200.6 behind a car at 200, the speed becomes
    // exactly 200.
    if (gap < STANDSTILL || _speed - aheadSpeed < STANDSTILL) {
        _speed = aheadSpeed;
    }
    if (aheadStopped) {
        StopBraking();
    }
}

// Leaves _speed as braking last set it; the car does not return to its earlier speed here.
void MovingCarActivity::StopBraking() {
    _braking = false;
    _carAhead = nullptr;
    _carAheadTransforn = nullptr;
}

void MovingCarActivity::Stop() {
    if (!Initialized()) {
        QuexDebug::LogError("Stop called on uninitialized MovingCarActivity", this);
        return;
    }
    Activity::Stop();
    StopBraking();
    if (ITurnable* turnable = TurnableBehaviour()) {
        turnable->Reset();
    }
    if (_brakingTrigger) {
        _brakingTrigger->ClearFrame();
    }
    if (_carPlaceholderLifecycle) {
        _carPlaceholderLifecycle->Despawn();
    }
    // Comes last, once the turn, the braking and the spawned model have been cleared, so that the
    // pool gets back a car at rest.
    PoolManager::Despawn(Node());
}

}  // namespace zemlin

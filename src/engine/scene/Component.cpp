/*
 * Works out which lifecycle callbacks are due by comparing the present state (owner active,
 * enabled, being destroyed) with what has already been raised. Lookups go through the owner, while
 * routines and delayed calls are passed to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Updates.h"

namespace engine {

ENGINE_REGISTER(Component);

void Component::Describe(TypeBuilder<Component>& type) {
    type.Abstract().Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

SceneObject& Component::Owner() const {
    if (!_owner) {
        Handle().ThrowMissing();
    }
    return *_owner;
}

Transform& Component::Node() const {
    return Owner().Node();
}

const std::string& Component::Name() const {
    return Owner().Name();
}

bool Component::HasTag(std::string_view tag) const {
    return Owner().HasTag(tag);
}

Vec3 Component::Position() const {
    return Node().Position();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!routine || !_owner || !_owner->IsActive()) {
        return {};
    }
    // Set before the start, because the routine's first step runs within that call and may
    // deactivate the owner; StopAllRoutines would then skip a component without the flag.
    _mayHostRoutines = true;
    return Scheduler::Start(*this, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    Scheduler::Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(_mayHostRoutines, false)) {
        Scheduler::Stop(*this, std::nullopt);
    }
}

void Component::CallLater(std::string_view name, float seconds, Callback<> callback) {
    Scheduler::CallLater(*this, name, seconds, std::move(callback));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::CancelCalls(*this, name);
}

void Component::EachFixedStep() {
    Updates::Excuse(*this, UpdatePhase::FixedStep);
}

void Component::EachFrame() {
    Updates::Excuse(*this, UpdatePhase::Frame);
}

void Component::LateInFrame() {
    Updates::Excuse(*this, UpdatePhase::LateInFrame);
}

void Component::CatchUp() {
    // Any callback may change anything, so each decision looks at the state afresh.
    const auto isInPlay = [this] { return _owner && _owner->IsActive() && !_isBeingDestroyed; };
    // Comes before the early return below, so routines started in WhenCreated also end if that
    // callback deactivates the owner.
    if (!isInPlay()) {
        StopAllRoutines();
    }
    // A nested call from within WhenCreated leaves the rest to the outer one, which goes on
    // afterwards. If WhenCreated disables the component, WhenEnabled is therefore not raised.
    if (_isBeingCreated) {
        return;
    }
    // Marked before the call, so a WhenCreated that throws is not run again.
    if (isInPlay() && !std::exchange(_isCreated, true)) {
        _isBeingCreated = true;
        Guarded([this] { WhenCreated(); });
        _isBeingCreated = false;
    }
    if (_isRunning == (isInPlay() && _enabled)) {
        return;
    }
    // Flipped, and the updates adjusted, before the callback: if WhenEnabled disables the
    // component, the nested call finds it running, delists it and raises WhenDisabled before
    // WhenEnabled has returned.
    _isRunning = !_isRunning;
    if (_isRunning) {
        Updates::Enlist(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        Updates::Delist(*this);
        Guarded([this] { WhenDisabled(); });
    }
}

}  // namespace engine

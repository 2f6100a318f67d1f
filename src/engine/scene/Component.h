#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
struct ComponentHabits;

/// Behaviour attached to a scene object. Override the callbacks that you need: a component is only visited for those.
/// A source file that works with objects and transforms includes "engine/scene/Scene.h".
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// The scene object that this is attached to. Throws in the constructor, and once this is destroyed.
    SceneObject& Owner() const;
    /// The owner's transform.
    Transform& Node() const;
    const std::string& Name() const;
    bool HasTag(std::string_view tag) const;
    Vec3 Position() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `WhenEnabled` until just before `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine to its first wait. It ends for good when the owner is deactivated or this is destroyed. On an
    /// inactive owner nothing runs and the handle is null.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Calls back after a delay in scaled time, also while the owner is inactive, unless this is destroyed first.
    void CallLater(std::string_view name, float seconds, Callback<> callback);
    void CancelCalls(std::string_view name);

protected:
    /// Once, when the owner is first active, even if this is disabled. Fields are filled by then.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, while enabled, before the first update.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if it was created.
    virtual void WhenDestroyed() {}
    /// The owner, or an object above it, has a new parent. Only while active and enabled.
    virtual void WhenReparented() {}

    // These reach disabled components too, as long as the owner is active.
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerExited(Collider& /*other*/) {}
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenLowOnMemory() {}
    virtual void WhenQuitting() {}

private:
    friend class SceneObject;
    friend class TriggerContacts;
    friend class Updates;
    friend class World;

    // Private because reaching one of these bodies is how the engine learns that a type has no use for the callback.
    virtual void EachFixedStep();
    virtual void EachFrame();
    virtual void LateInFrame();

    /// Raises whichever of created, enabled and disabled are due.
    void CatchUp();

    SceneObject* _owner = nullptr;
    ComponentHabits* _habits = nullptr;
    std::array<int, 3> _updateSlots{-1, -1, -1};
    bool _enabled = true;
    bool _isCreated = false;
    bool _isBeingCreated = false;
    bool _isRunning = false;
    bool _isStartDue = false;
    bool _isStarted = false;
    bool _isBeingDestroyed = false;
    bool _mayHostRoutines = false;
};

}  // namespace engine

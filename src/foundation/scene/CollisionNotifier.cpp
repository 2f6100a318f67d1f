/*
 * Records the trigger contacts of a collider in two lists and raises an event for each, leaving it
 * to the caller to empty the lists with ClearFrame.
 */
#include "foundation/scene/CollisionNotifier.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(CollisionNotifier);

Ref<Collider> CollisionNotifier::Collider() {
    Initialize();
    return _collider;
}

void CollisionNotifier::Initialize() {
    // The flag is set on the first call, so the collider is looked up once, even if none was
    // found.
    if (!std::exchange(_initialized, true)) {
        _collider = Owner().Get<engine::Collider>();
    }
}

void CollisionNotifier::ClearFrame() {
    CollisionsEnterThisFrame.clear();
    CollisionsExitThisFrame.clear();
}

void CollisionNotifier::WhenTriggerEntered(engine::Collider& other) {
    // The contact is recorded before the event is raised, so handlers already find it in the list.
    CollisionsEnterThisFrame.emplace_back(other);
    TriggerEnter.Raise(other);
}

void CollisionNotifier::WhenTriggerExited(engine::Collider& other) {
    CollisionsExitThisFrame.emplace_back(other);
    TriggerExit.Raise(other);
}

}  // namespace zemlin

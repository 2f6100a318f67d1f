/*
 * Pushes the components that a search finds onto the shared stack and keeps their range as
 * indices, which stay valid when a nested snapshot makes the vector reallocate.
 */
#include "engine/scene/ComponentSnapshot.h"

#include "engine/runtime/FirstUse.h"

namespace engine {

ComponentSnapshot::ComponentSnapshot(const SceneObject& object, Reach reach, Inactive inactive)
    : _begin(Stack().size()) {
    object.Search(reach, inactive, &Stack(), [](void* stack, Component& component) {
        static_cast<std::vector<Component*>*>(stack)->push_back(&component);
        // False lets the search go on.
        return false;
    });
    _end = Stack().size();
}

std::vector<Component*>& ComponentSnapshot::Stack() {
    static constinit FirstUse<std::vector<Component*>> stack;
    return *stack;
}

}  // namespace engine

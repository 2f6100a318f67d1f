#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The components that some objects have at one moment, to call into while the calls change the tree. Snapshots nest on
/// one shared stack, so taking one does not allocate. Destroyed components keep their memory until the frame ends.
class ComponentSnapshot {
public:
    ComponentSnapshot(const SceneObject& object, Reach reach, Inactive inactive);
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ComponentSnapshot& operator=(const ComponentSnapshot&) = delete;
    ~ComponentSnapshot() { Stack().resize(_begin); }

    /// Skips those that have been destroyed since.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        const std::vector<Component*>& stack = Stack();
        for (std::size_t index = _begin; index < _end; ++index) {
            if (stack[index]->IsAlive()) {
                visit(*stack[index]);
            }
        }
    }

private:
    static std::vector<Component*>& Stack();

    std::size_t _begin = 0;
    std::size_t _end = 0;
};

}  // namespace engine

/*
 * Gathers the children, leaves out inactive ones if asked, and hands the rest to the derived
 * class's Arrange.
 */
#include "engine/widgets/layout/ChildArranger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ChildArranger::Describe(TypeBuilder<ChildArranger>& type) {
    type.Base<Component>().Field("skipsInactive", &ChildArranger::skipsInactive);
}

void ChildArranger::Reposition() {
    std::vector<Transform*> children = Node().Children();
    if (skipsInactive) {
        std::erase_if(children, [](const Transform* child) { return !child->Owner().ActiveSelf(); });
    }
    // Arrange may count on at least one child; the grid would otherwise divide by zero.
    if (!children.empty()) {
        Arrange(children);
    }
}

void ChildArranger::WhenStarted() {
    Reposition();
}

}  // namespace engine

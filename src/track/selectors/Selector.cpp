/*
 * Gives selectors their common start and end: direct children go off on creation and whenever the
 * component is disabled. The choice itself is left to overrides.
 */
#include "track/selectors/Selector.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(Selector);

void Selector::Describe(TypeBuilder<Selector>& type) {
    type.Base<Component>();
}

void Selector::WhenCreated() {
    InitializeCheck();
}

void Selector::WhenDisabled() {
    SwitchOffChildren();
}

void Selector::InitializeCheck() {
    // The flag is set in the base Initialize, so an override must call that, or each check would
    // initialize again.
    if (!_initialized) {
        Initialize();
    }
}

void Selector::Initialize() {
    _transform = Node();
    SwitchOffChildren();
    _initialized = true;
}

void Selector::SwitchOffChildren() {
    // Uses Node() and not OwnTransform(), so it does not depend on initialization.
    const std::vector<Transform*> children = Node().Children();
    for (Transform* child : children) {
        child->Owner().SetActive(false);
    }
}

void Selector::PerformSelection(std::vector<Ref<SceneObject>>& /*objectsToVisit*/) {
    InitializeCheck();
}

void Selector::PerformSelection(std::vector<Ref<SceneObject>>& objectsToVisit,
                                std::vector<Ref<Selector>>& subSelectors) {
    PerformSelection(objectsToVisit);
    if (PerformingSelection.HasHandlers()) {
        PerformingSelection.Raise(subSelectors);
    }
}

}  // namespace zemlin

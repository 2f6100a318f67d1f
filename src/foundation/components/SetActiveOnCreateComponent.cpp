/*
 * On creation, applies one flag to two switches, the object's and the component's own.
 */
#include "foundation/components/SetActiveOnCreateComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(SetActiveOnCreateComponent);

void SetActiveOnCreateComponent::Describe(TypeBuilder<SetActiveOnCreateComponent>& type) {
    type.Base<Component>().Field("_isActiveOnCreate", &SetActiveOnCreateComponent::_isActiveOnCreate);
}

void SetActiveOnCreateComponent::WhenCreated() {
    Owner().SetActive(_isActiveOnCreate);
    // The component's enabled state is set separately from the object's active state, so both
    // calls are needed.
    SetEnabled(_isActiveOnCreate);
}

}  // namespace zemlin

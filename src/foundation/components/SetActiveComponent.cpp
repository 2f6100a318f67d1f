/*
 * Creation and start both report to CheckTiming, and only the one that matches the configured
 * timing switches the object.
 */
#include "foundation/components/SetActiveComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(SetActiveComponent);

void SetActiveComponent::Describe(TypeBuilder<SetActiveComponent>& type) {
    type.Base<Component>()
        .Field("_toggleActiveValue", &SetActiveComponent::_toggleActiveValue)
        .Field("_toggleActiveTiming", &SetActiveComponent::_toggleActiveTiming);
}

void SetActiveComponent::CheckTiming(Timing currentEngineTiming) {
    if (currentEngineTiming == _toggleActiveTiming) {
        // With the default settings, creation changes nothing and the start switches the object
        // off.
        Owner().SetActive(_toggleActiveValue);
    }
}

}  // namespace zemlin

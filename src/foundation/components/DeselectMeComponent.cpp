/*
 * Registers the component and describes its two settings under names of their own, so renaming a
 * member here does not change the described names.
 */
#include "foundation/components/DeselectMeComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(DeselectMeComponent);

void DeselectMeComponent::Describe(TypeBuilder<DeselectMeComponent>& type) {
    type.Base<Component>()
        .Field("_redirectTarget", &DeselectMeComponent::RedirectTarget)
        .Field("_deselectMeMode", &DeselectMeComponent::DeselectMeMode);
}

}  // namespace zemlin

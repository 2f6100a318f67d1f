/*
 * Copies each set template under the component's own object, in list order, once at start.
 */
#include "ui/helpers/UIDynamicContent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"

namespace zemlin {

ENGINE_REGISTER(UIDynamicContent);

void UIDynamicContent::Describe(TypeBuilder<UIDynamicContent>& type) {
    type.Base<Component>().Field("PanelElements", &UIDynamicContent::PanelElements);
}

// Nothing is cleared first, so a second call would add a second set of copies. Unset entries are
// skipped.
void UIDynamicContent::InitElements() {
    for (const Ref<SceneObject>& element : PanelElements) {
        if (element) {
            Widgets::AddCopy(Owner(), element);
        }
    }
}

}  // namespace zemlin

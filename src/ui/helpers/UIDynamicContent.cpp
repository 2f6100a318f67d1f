#include "ui/helpers/UIDynamicContent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(UIDynamicContent);

void UIDynamicContent::Describe(TypeBuilder<UIDynamicContent>& type) {
    type.Base<Component>().Field("PanelElements", &UIDynamicContent::PanelElements);
}

void UIDynamicContent::InitElements() {
    for (const Ref<SceneObject>& element : PanelElements) {
        if (!element) {
            continue;
        }
        // A child on the parent's layer, where the parent is, as if it had been authored there.
        const Ref<SceneObject> child = Instantiate(element, Ref<Transform>(&Owner().Node()));
        child->SetLayer(Owner().Layer());
        Transform& node = child->Node();
        node.SetLocalPosition({});
        node.SetLocalRotation(Quat(1, 0, 0, 0));
        node.SetLocalScale(Vec3(1));
    }
}

}  // namespace zemlin

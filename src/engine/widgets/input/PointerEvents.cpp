/*
 * Raises the click event first, then calls the bound handlers in list order, each with this object
 * as the sender.
 */
#include "engine/widgets/input/PointerEvents.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(PointerEvents);

void PointerEvents::Describe(TypeBuilder<PointerEvents>& type) {
    type.Base<Component>().Field("onClick", &PointerEvents::onClick);
}

Ref<PointerEvents> PointerEvents::Of(SceneObject& object) {
    const auto existing = object.Get<PointerEvents>();
    return existing ? existing : object.Add<PointerEvents>();
}

void PointerEvents::OnClick() {
    const Ref<SceneObject> sender = Owner();
    OnClicked.Raise();
    // Walks a copy, so a handler may add to or clear onClick without breaking the loop.
    for (const BoundHandler& handler : std::vector(onClick)) {
        handler.Call(sender);
    }
}

}  // namespace engine

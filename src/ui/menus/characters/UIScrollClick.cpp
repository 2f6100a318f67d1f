/*
 * Turns a click into a "ScrollClicked" message to the target, carrying the pointer position read
 * at that moment.
 */
#include "ui/menus/characters/UIScrollClick.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(UIScrollClick);

void UIScrollClick::Describe(TypeBuilder<UIScrollClick>& type) {
    type.Base<Component>().Field("target", &UIScrollClick::target).Handler("OnClick", &UIScrollClick::OnClick);
}

void UIScrollClick::OnClick() {
    if (target) {
        const Vec2 position = Input::Pointer();
        // The message points at a local variable, so a receiver that needs the position later must
        // copy it.
        target->Send("ScrollClicked", TypedPointer::To(position));
    }
}

}  // namespace zemlin

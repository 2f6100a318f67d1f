/*
 * Compares each hover, press or click with the one configured trigger and calls Send on a match,
 * ignoring the rest.
 */
#include "ui/buttons/UIBasicButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(UIBasicButton);

void UIBasicButton::Describe(TypeBuilder<UIBasicButton>& type) {
    type.Base<Component>().Field("trigger", &UIBasicButton::trigger);
}

void UIBasicButton::OnHover(bool isOver) {
    if (trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)) {
        Send();
    }
}

void UIBasicButton::OnPress(bool isPressed) {
    // With OnRelease set, a press compares OnPress and fails; letting go matches.
    if (trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease)) {
        Send();
    }
}

void UIBasicButton::OnClick() {
    if (trigger == Trigger::OnClick) {
        Send();
    }
}

}  // namespace zemlin

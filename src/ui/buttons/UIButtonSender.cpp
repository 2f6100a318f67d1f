/*
 * Passes a pointer event on to `Send` when it is the one that `trigger` names, and drops it
 * otherwise.
 */
#include "ui/buttons/UIButtonSender.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(UIButtonSender);

void UIButtonSender::Describe(TypeBuilder<UIButtonSender>& type) {
    type.Base<Component>().Field("trigger", &UIButtonSender::trigger);
}

void UIButtonSender::OnHover(bool isOver) {
    if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) {
        Send();
    }
}

void UIButtonSender::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress) {
        // Runs for press and release alike, with the flag telling them apart.
        Send(isPressed);
    }
}

void UIButtonSender::OnClick() {
    if (trigger == Trigger::OnClick) {
        Send();
    }
}

}  // namespace zemlin

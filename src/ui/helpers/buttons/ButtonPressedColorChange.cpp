/*
 * Gives the widget one of two public colours on press and release, reading them at that moment, so
 * a colour changed while the button is held waits for the next press or release.
 */
#include "ui/helpers/buttons/ButtonPressedColorChange.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(ButtonPressedColorChange);

void ButtonPressedColorChange::Describe(TypeBuilder<ButtonPressedColorChange>& type) {
    type.Base<Component>()
        .Field("_widget", &ButtonPressedColorChange::_widget)
        .Field("normalColor", &ButtonPressedColorChange::normalColor)
        .Field("pressedColor", &ButtonPressedColorChange::pressedColor);
}

void ButtonPressedColorChange::OnPress(bool isPressed) {
    if (_widget) {
        _widget->SetColor(isPressed ? pressedColor : normalColor);
    }
}

}  // namespace zemlin

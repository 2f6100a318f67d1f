/*
 * Switches one widget between two stored colours on press and release; when they are derived
 * rather than given, TakeNormalColorFromWidget has to run before MakePressedFromNormalColor, which
 * reads the colour it stores.
 */
#include "ui/helpers/buttons/ButtonColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Widget.h"

namespace zemlin {

ENGINE_REGISTER(ButtonColor);

namespace {

constexpr float PRESSED_DARKENING = 30.0f / 255.0f;  ///< Taken off each of red, green and blue.

}  // namespace

void ButtonColor::Describe(TypeBuilder<ButtonColor>& type) {
    type.Base<Component>()
        .Field("_widget", &ButtonColor::_widget)
        .Field("_normalColor", &ButtonColor::_normalColor)
        .Field("_pressedColor", &ButtonColor::_pressedColor);
}

void ButtonColor::Setup(Ref<Widget> widget, Color normal, Color pressed) {
    _widget = std::move(widget);
    _normalColor = normal;
    _pressedColor = pressed;
}

void ButtonColor::TakeNormalColorFromWidget() {
    if (_widget) {
        _normalColor = _widget->GetColor();
    }
}

// Alpha is carried over, so only the brightness changes. A channel of 0.1 would come out at about
// -0.02 and is clamped to 0.
void ButtonColor::MakePressedFromNormalColor() {
    const auto darker = [](float channel) { return Clamp01(channel - PRESSED_DARKENING); };
    _pressedColor = {darker(_normalColor.r), darker(_normalColor.g), darker(_normalColor.b), _normalColor.a};
}

void ButtonColor::OnPress(bool isPressed) {
    if (_widget) {
        _widget->SetColor(isPressed ? _pressedColor : _normalColor);
    }
}

}  // namespace zemlin

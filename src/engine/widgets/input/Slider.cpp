/*
 * Turns a press or a drag into a value by where the pointer lies across the foreground's local
 * width, and shows it as that picture's fill amount.
 */
#include "engine/widgets/input/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/input/WidgetInput.h"

namespace engine {

ENGINE_REGISTER(Slider);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Component>().Field("value", &Slider::_value).Field("foreground", &Slider::_foreground);
}

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0;
    // Stored before the event goes out, so a handler that sets the same value again raises nothing
    // more.
    if (std::exchange(_value, value) != value) {
        Show();
        OnChanged.Raise(value);
    }
}

void Slider::OnPress(bool isPressed) {
    if (isPressed) {
        FollowPointer();
    }
}

void Slider::FollowPointer() {
    if (Enabled() && _foreground) {
        const Rect bar = _foreground->LocalRect();
        SetValue(InverseLerp(bar.Min().x, bar.Max().x, _foreground->Node().PointToLocal(WidgetInput::WorldPoint()).x));
    }
}

void Slider::Show() {
    if (_foreground) {
        // Only Whole is replaced; a picture that already fills in some other way keeps it.
        _foreground->SetFill(_foreground->Fill() == FillMode::Whole ? FillMode::Horizontal : _foreground->Fill());
        _foreground->SetFillAmount(_value);
    }
}

}  // namespace engine

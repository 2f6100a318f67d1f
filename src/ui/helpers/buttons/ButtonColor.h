#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Tints a widget of a button while the button is held down.
class ButtonColor : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<ButtonColor>& type);

    void Setup(Ref<Widget> widget, Color normal, Color pressed);
    /// For buttons made before this component existed: the same as `Setup`.
    void TransferFromUIButtonColor(Ref<Widget> w, Color normalColor, Color pressedColor) {
        Setup(std::move(w), normalColor, pressedColor);
    }
    void SetNormalColor(Color color) { _normalColor = color; }
    void SetPressedColor(Color color) { _pressedColor = color; }
    Color NormalColor() const { return _normalColor; }
    Color PressedColor() const { return _pressedColor; }

    void TakeNormalColorFromWidget();
    /// A little darker than the normal colour.
    void MakePressedFromNormalColor();

    void OnPress(bool isPressed) override;

private:
    Ref<Widget> _widget;
    Color _normalColor = Color::WHITE;
    Color _pressedColor = Color::WHITE;
};

}  // namespace zemlin

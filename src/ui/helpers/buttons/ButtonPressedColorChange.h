#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Tints a widget while its button is held down, with colours that callers may change at any time.
class ButtonPressedColorChange : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<ButtonPressedColorChange>& type);

    Color normalColor = Color::WHITE;
    Color pressedColor = Color::WHITE;

    void OnPress(bool isPressed) override;

private:
    Ref<Widget> _widget;
};

}  // namespace zemlin

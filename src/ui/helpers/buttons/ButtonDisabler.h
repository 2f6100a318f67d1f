#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Hides a widget of a button for as long as the button is held down.
class ButtonDisabler : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<ButtonDisabler>& type);

    void OnPress(bool isPressed) override;

private:
    Ref<Widget> _widget;
};

}  // namespace zemlin

#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
class Label;
}  // namespace engine

namespace zemlin {

/// Colours a button's label by whether the button can be pressed. Screens call `Refresh` after switching the button.
class ButtonText : public Component {
public:
    static void Describe(TypeBuilder<ButtonText>& type);

    void Refresh();
    void TakeActiveColorFromWidget();

private:
    Ref<Label> _label;
    Ref<Collider> _collider;
    Color _activeColor = Color::WHITE;
    Color _activeEffectColor = Color::BLACK;
    Color _inactiveColor = Color::WHITE;
    Color _inactiveEffectColor = Color::BLACK;
};

}  // namespace zemlin

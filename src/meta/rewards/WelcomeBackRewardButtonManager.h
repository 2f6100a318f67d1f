#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// Colours an item button of the welcome-back popup while it is held down, and says when it was tapped.
class WelcomeBackRewardButtonManager : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<WelcomeBackRewardButtonManager>& type);

    Event<> OnClicked;

    void SetButtonColors(Color normalColor, Color pressedColor);
    Color GetButtonColor(bool pressed) const { return pressed ? _pressedColor : _normalColor; }
    void ChangeColor(Color newColor);

    void OnPress(bool isPressed) override { ChangeColor(GetButtonColor(isPressed)); }
    void OnClick() override { OnClicked.Raise(); }

private:
    Color _normalColor = Color::WHITE;
    Color _pressedColor = Color::WHITE;
    Ref<Sprite> _buttonFill;
    Ref<Sprite> _buttonHighlightFill;
};

}  // namespace zemlin

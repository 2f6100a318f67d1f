#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}

namespace zemlin {

struct ButtonColorScheme;

/// Gives a button the colours of its type, and its pressed, normal, selected and not-available looks. A locked
/// button keeps the look that it has, as a footer's button for its own screen stays selected.
class UIButtonOverlayOff : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<UIButtonOverlayOff>& type);

    ENGINE_NESTED_ENUM(ButtonType, Custom, Primary, Secondary, Tertiary, Facebook, Footer_back = 8, Footer_me,
                       Footer_friends, Footer_shop, Seasonal, SocialGrey, Exit = 17);

    void Init();
    void SetButtonType(ButtonType type);
    void ApplyDefaultColors();
    void ButtonPressed(bool isPressed);
    void GoToNormalState();
    void GoToNotAvailableState();
    void GoToSelectedState();
    void LockState(bool locked) { _buttonStateLocked = locked; }

    ButtonType buttonType = ButtonType::Custom;
    Ref<SceneObject> fillWithPrimeColor;  ///< Whose widget is the button's fill.

private:
    void WhenCreated() override;
    void OnPress(bool isPressed) override { ButtonPressed(isPressed); }

    void EnableCollider(bool enabled);
    void ShowOverlay(bool shown);

    Color _originalFillColor;
    Ref<Widget> _fillSprite;
    Ref<Widget> _overlay;  ///< The light edge over the fill; optional.
    bool _initDone = false;
    bool _buttonStateLocked = false;
    const ButtonColorScheme* _buttonColorScheme = nullptr;
};

}  // namespace zemlin

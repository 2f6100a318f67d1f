#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/widgets/input/PointerEvents.h"

namespace engine {

class Widget;

ENGINE_ENUM(ButtonState, Normal, Hovered, Pressed, Unavailable);

/// Something to click that shows how it stands: its face is tinted, and it gives way under the finger.
class Button : public PointerEvents {
public:
    static void Describe(TypeBuilder<Button>& type);

    ButtonState GetState() const;

    /// An unavailable button still takes touches, so that none falls through it, but never clicks.
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool isAvailable);

    /// What the states tint; none leaves its colour to others.
    Ref<Widget> Face() const { return _face; }
    void SetFace(Ref<Widget> face) { _face = std::move(face); }

    /// Raised after each click of a button that is not quiet, for what every button shares, such as its sound.
    static inline Event<> OnAnyClick;

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    void Show(float seconds);
    Color Tint() const;

    Ref<Widget> _face;  ///< What is tinted, if anything.
    /// What shrinks when pressed, if anything. Not the collider's object, or the edge slips away.
    Ref<Transform> _body;
    Color _hoveredTint = Color::WHITE;
    Color _pressedTint{0.85f, 0.85f, 0.85f};
    Color _unavailableTint{0.55f, 0.55f, 0.55f};
    float _pressedScale = 0.93f;
    bool _isAvailable = true;
    /// Clicks without raising `OnAnyClick`: for a control with a sound of its own, or one that covers a screen unseen.
    bool _isQuiet = false;

    std::optional<Color> _faceColor;
    std::optional<Vec3> _bodyScale;
    bool _isHovered = false;
    bool _isPressed = false;
    bool _hasShownState = false;
};

}  // namespace engine

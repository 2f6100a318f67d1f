/*
 * Derives one state from the hover, press and availability flags and shows it as a tint on the
 * face and a scale on the body. The hover and press handlers set their flag first, then call
 * `Show`, which reads the state afresh, and only then pass the event on. Tints and scales start
 * from a remembered resting look.
 */
#include "engine/widgets/input/Button.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/tweens/Tweens.h"

namespace engine {

namespace {

// Seconds. The press must show within a quick tap; the release may take its time.
constexpr float PRESS_TIME = 0.04f;
constexpr float RELEASE_TIME = 0.18f;

}  // namespace

ENGINE_REGISTER(Button);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<PointerEvents>()
        .Field("face", &Button::_face)
        .Field("body", &Button::_body)
        .Field("hoveredTint", &Button::_hoveredTint)
        .Field("pressedTint", &Button::_pressedTint)
        .Field("unavailableTint", &Button::_unavailableTint)
        .Field("pressedScale", &Button::_pressedScale)
        .Field("available", &Button::_isAvailable)
        .Field("quiet", &Button::_isQuiet)
        .Field("faceColor", &Button::_faceColor);
}

// Unavailable outranks pressed, and pressed outranks hovered. The flags are still kept while it is
// unavailable, so the right state shows once it is available again.
ButtonState Button::GetState() const {
    if (!_isAvailable) {
        return ButtonState::Unavailable;
    }
    return _isPressed ? ButtonState::Pressed : (_isHovered ? ButtonState::Hovered : ButtonState::Normal);
}

void Button::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    Show(0);
}

void Button::OnHover(bool isOver) {
    _isHovered = isOver;
    Show(RELEASE_TIME);
    PointerEvents::OnHover(isOver);
}

void Button::OnPress(bool isPressed) {
    _isPressed = isPressed;
    Show(isPressed ? PRESS_TIME : RELEASE_TIME);
    PointerEvents::OnPress(isPressed);
}

void Button::OnClick() {
    if (_isAvailable) {
        PointerEvents::OnClick();
        if (!_isQuiet) {
            OnAnyClick.Raise();
        }
    }
}

void Button::WhenCreated() {
    if (_body) {
        // `Show` may have recorded the scale already and begun to change it, so a recorded one is
        // kept.
        _bodyScale = _bodyScale.value_or(_body->LocalScale());
    }
    if (!_isAvailable) {
        Show(0);
    }
}

// A click often closes what the button is on, and it must not come back half pressed.
void Button::WhenDisabled() {
    _isPressed = false;
    _isHovered = false;
    // A button that has never shown a state has nothing to undo, and its face and body stay
    // untouched.
    if (_hasShownState) {
        Show(0);
    }
}

void Button::Show(float seconds) {
    _hasShownState = true;
    seconds = IsActiveAndEnabled() ? seconds : 0;
    if (_face) {
        // Recorded once, so a pressed tint of 0.85 gives 0.85 of the resting colour each time, not
        // 0.72 on a second press. A colour given to the face later is therefore not picked up.
        _faceColor = _faceColor.value_or(_face->GetColor());
        ColorTween::Start(_face->Owner(), seconds, *_faceColor * Tint());
    }
    if (_body) {
        _bodyScale = _bodyScale.value_or(_body->LocalScale());  // A hidden button can be set up before it is created.
        const bool isDown = GetState() == ButtonState::Pressed;
        ScaleTween::Start(_body->Owner(), seconds, *_bodyScale * (isDown ? _pressedScale : 1))->easing =
            isDown ? Easing::Out : Easing::Overshoot;
    }
}

Color Button::Tint() const {
    // Indexed by the state, so the order must match that of `ButtonState`.
    const Color byState[] = {Color::WHITE, _hoveredTint, _pressedTint, _unavailableTint};
    return byState[static_cast<int>(GetState())];
}

}  // namespace engine

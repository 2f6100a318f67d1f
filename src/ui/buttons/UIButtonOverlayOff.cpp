/*
 * Colours a button's fill and overlay from the scheme of its type and repaints them on presses and
 * state changes. `ApplyDefaultColors` looks up the scheme and records the fill's resting colour,
 * from which the pressed and normal looks start, so it has to run before them; `WhenCreated` and
 * `SetButtonType` see to that. The three state methods obey the lock, whereas a press does not.
 */
#include "ui/buttons/UIButtonOverlayOff.h"

#include "data/colors/GlobalColors.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/Button.h"

namespace zemlin {

ENGINE_REGISTER(UIButtonOverlayOff);

void UIButtonOverlayOff::Describe(TypeBuilder<UIButtonOverlayOff>& type) {
    type.Base<Component>()
        .Field("buttonType", &UIButtonOverlayOff::buttonType)
        .Field("fillWithPrimeColor", &UIButtonOverlayOff::fillWithPrimeColor)
        .Field("_fillSprite", &UIButtonOverlayOff::_fillSprite)
        .Field("_overlay", &UIButtonOverlayOff::_overlay);
}

void UIButtonOverlayOff::WhenCreated() {
    // If `SetButtonType` ran before creation, the colours are in place already and a second pass
    // is skipped.
    if (!_initDone) {
        Init();
    }
}

void UIButtonOverlayOff::Init() {
    _initDone = true;
    ApplyDefaultColors();
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    _initDone = true;
    ApplyDefaultColors();
    ButtonPressed(false);
}

void UIButtonOverlayOff::ApplyDefaultColors() {
    if (!_fillSprite && fillWithPrimeColor) {
        _fillSprite = fillWithPrimeColor->Get<Widget>();
    }
    // The scheme is kept by address for later state changes, so it must outlive this component.
    _buttonColorScheme = &GlobalColors::GetButtonColorScheme(buttonType, Owner());
    if (_fillSprite) {
        // The fill's looks are ours. A button that also tinted it would take our pressed colour for its own at the
        // first press and leave the fill at it for good.
        if (const Ref<Button> button = Owner().Get<Button>(); button && button->Face() == _fillSprite) {
            button->SetFace(nullptr);
        }
        if (_buttonColorScheme->original) {
            _fillSprite->SetColor(_buttonColorScheme->original->ToColor());
        }
        // Read after the scheme's `original` is applied; a scheme without one leaves the widget's
        // present colour as the resting one.
        _originalFillColor = _fillSprite->GetColor();
    }
    if (_overlay) {
        _overlay->SetEnabled(true);
        if (_buttonColorScheme->light) {
            _overlay->SetColor(_buttonColorScheme->light->ToColor());
        }
    }
}

void UIButtonOverlayOff::ButtonPressed(bool isPressed) {
    if (!Enabled()) {
        return;
    }
    if (_overlay) {
        // A press switches the overlay's object while the states switch its widget, so a release
        // does not bring back an overlay that the selected state has turned off.
        _overlay->Owner().SetActive(!isPressed);
    }
    if (_fillSprite) {
        // The offset starts from the resting colour, not the current one, so repeated presses do
        // not add up.
        _fillSprite->SetColor(isPressed ? GlobalColors::ApplyButtonPressColorOffset(Color32::From(_originalFillColor))
                                        : _originalFillColor);
    }
}

void UIButtonOverlayOff::EnableCollider(bool enabled) {
    if (const Ref<BoxCollider> collider = Owner().Get<BoxCollider>()) {
        collider->SetEnabled(enabled);
    }
}

void UIButtonOverlayOff::ShowOverlay(bool shown) {
    if (_overlay) {
        _overlay->SetEnabled(shown);
    }
}

void UIButtonOverlayOff::GoToNormalState() {
    if (_buttonStateLocked) {
        return;
    }
    EnableCollider(true);
    if (_fillSprite) {
        _fillSprite->SetColor(_originalFillColor);
    }
    if (_buttonColorScheme && _buttonColorScheme->light && _overlay) {
        _overlay->SetEnabled(true);
        _overlay->SetColor(_buttonColorScheme->light->ToColor());
    }
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    if (_buttonStateLocked) {
        return;
    }
    EnableCollider(false);
    ShowOverlay(false);
    // Without a colour for this state the fill keeps the one it has.
    if (_fillSprite && _buttonColorScheme && _buttonColorScheme->unavailable) {
        _fillSprite->SetColor(_buttonColorScheme->unavailable->ToColor());
    }
}

void UIButtonOverlayOff::GoToSelectedState() {
    if (_buttonStateLocked) {
        return;
    }
    EnableCollider(false);
    ShowOverlay(false);
    if (_fillSprite && _buttonColorScheme && _buttonColorScheme->selected) {
        _fillSprite->SetColor(_buttonColorScheme->selected->ToColor());
    }
}

}  // namespace zemlin

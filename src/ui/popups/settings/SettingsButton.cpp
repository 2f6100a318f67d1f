/*
 * Drives one settings row from a payload of optional callbacks. InitButton stores the payload,
 * applies the fixed parts once and ends in SetUp, which runs the callbacks and then settles the
 * title, the layout and the disabled state. SetUp runs again after a click and whenever the row is
 * enabled, so the callbacks must bear repeated calls and read the current state each time. The
 * disabled state has no field of its own: it is read from whether the overlay is active.
 */
#include "ui/popups/settings/SettingsButton.h"

#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(SettingsButton);

void SettingsButton::Describe(TypeBuilder<SettingsButton>& type) {
    type.Base<Component>()
        .Field("_icon", &SettingsButton::_icon)
        .Field("_offIndicatorIcon", &SettingsButton::_offIndicatorIcon)
        .Field("_title", &SettingsButton::_title)
        .Field("_description", &SettingsButton::_description)
        .Field("_layout", &SettingsButton::_layout)
        .Field("_breadcrumb", &SettingsButton::_breadcrumb)
        .Field("_disableOverlay", &SettingsButton::_disableOverlay)
        .Field("_buttonCollider", &SettingsButton::_buttonCollider)
        .Handler("OnClick", &SettingsButton::OnClick);
}

// A row without an overlay reports itself as enabled; there only the collider set by
// SetButtonDisabled holds touches back.
bool SettingsButton::buttonDisabled() const {
    return _disableOverlay && _disableOverlay->Owner().ActiveSelf();
}

void SettingsButton::SetButtonDisabled(bool disabled) {
    if (_disableOverlay) {
        _disableOverlay->Owner().SetActive(disabled);
    }
    if (_buttonCollider) {
        _buttonCollider->SetEnabled(!disabled);
    }
}

void SettingsButton::InitButton(SettingsButtonPayload payload) {
    _payload = std::move(payload);
    _hasPayload = true;
    if (_icon) {
        _icon->SetSpriteName(_payload.iconName);
        // The natural size belongs to the sprite, so it is read only after the name has been set.
        const glm::ivec2 natural = _icon->NaturalSize();
        _icon->SetSize(natural.x, natural.y);
        _icon->Node().SetLocalPosition(_icon->Node().LocalPosition() + _payload.iconOffset);
    }
    if (_description) {
        _description->SetText(_payload.descriptionID.empty() ? std::string() : Strings::Get(_payload.descriptionID));
    }
    if (_breadcrumb) {
        _breadcrumb->EnableListeners(_payload.breadcrumbEvents);
    }
    if (const Ref<ColorData> colors = ColorData::instance()) {
        if (_title) {
            _title->SetColor(colors->royale);
        }
        if (_description) {
            _description->SetColor(colors->push);
        }
    }
    // Comes last so that the payload's callbacks can replace the fixed text and colours set above.
    SetUp();
}

// A row whose description is hidden has its title in the middle, not over an empty line.
void SettingsButton::CentreTitleWhenUndescribed() {
    if (!_title || !_description) {
        return;
    }
    AnchoredRect* pinned = AnchoredRect::On(_title->Node());
    const Ref<Transform> texts = _title->Node().Parent();
    const Ref<Widget> box = texts ? texts->Owner().Get<Widget>() : Ref<Widget>();
    if (!pinned || !pinned->IsAnchored() || !box) {
        return;
    }
    // Remembered on the first pass, before the offset is overwritten, so a row whose description
    // appears again gets its title back in the template's place.
    if (!_titleTopOffset) {
        _titleTopOffset = pinned->AnchorAt(Edge::Top).offset;
    }
    const bool described = _description->Owner().ActiveSelf();
    // Half of the free height goes above the title. With a box 80 high and a title 30 high the
    // offset is -(80 - 30) / 2 = -25, which leaves 25 on either side.
    pinned->SetAnchorOffset(Edge::Top, described ? *_titleTopOffset : -(box->Height() - _title->Height()) / 2);
}

void SettingsButton::SetUp() {
    // The callbacks run before the centring and the alignment, because setDescription can switch
    // the description off and the centring depends on that.
    if (_payload.setOfflineIndicator && _offIndicatorIcon) {
        _payload.setOfflineIndicator(_offIndicatorIcon->Owner());
    }
    if (_payload.setTitle && _title) {
        _payload.setTitle(*_title);
    }
    if (_payload.setDescription && _description) {
        _payload.setDescription(*_description);
    }
    if (_payload.setIcon && _icon) {
        _payload.setIcon(*_icon);
    }
    CentreTitleWhenUndescribed();
    if (_layout) {
        _layout->Align(true);
    }
    // The callback can be empty if the payload's default was replaced, and calling an empty
    // std::function throws; such a row counts as enabled.
    SetButtonDisabled(_payload.shouldDisable ? _payload.shouldDisable() : false);
}

void SettingsButton::OnClick() {
    if (buttonDisabled()) {
        return;
    }
    if (_payload.onClick) {
        _payload.onClick();
    }
    // Runs even when there is no action, and shows the state that the action has just changed.
    SetUp();
}

void SettingsButton::Refresh() {
    if (_icon && _payload.setIcon) {
        _payload.setIcon(*_icon);
    }
}

void SettingsButton::WhenEnabled() {
    // The row can be enabled before InitButton has given it a payload; there is nothing to show
    // until then.
    if (_hasPayload) {
        SetUp();
    }
}

}  // namespace zemlin

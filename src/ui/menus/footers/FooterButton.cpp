/*
 * Dresses a templated footer button from a payload and switches its look as it is pressed or
 * selected. Init stores the payload first, since the later state changes and clicks read their
 * colours and callback from it. Parts that the template lacks are skipped.
 */
#include "ui/menus/footers/FooterButton.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/application/SafeArea.h"

namespace zemlin {

ENGINE_REGISTER(FooterButton);

void FooterButton::Describe(TypeBuilder<FooterButton>& type) {
    type.Base<Component>()
        .Field("_baseWidget", &FooterButton::_baseWidget)
        .Field("_collider", &FooterButton::_collider)
        .Field("_fill", &FooterButton::_fill)
        .Field("_overlay", &FooterButton::_overlay)
        .Field("_icon", &FooterButton::_icon)
        .Field("_title", &FooterButton::_title)
        .Field("_breadcrumb", &FooterButton::_breadcrumb);
}

Color FooterButton::Colour(const std::optional<Color32>& color) {
    return color ? color->ToColor() : Color::CLEAR;
}

// Meant for a freshly made button: the icon offset and the safe area offset are added to the
// current positions, so a second call would shift both again.
void FooterButton::Init(FooterPayload payload) {
    _payload = std::move(payload);
    if (_icon) {
        // The sprite has to be set before its natural size is read, or the icon would take the
        // size of the previous one.
        _icon->SetSpriteName(_payload.iconName);
        const glm::ivec2 size = _icon->NaturalSize();
        _icon->SetSize(size.x, size.y);
        _icon->Node().SetLocalPosition(_icon->Node().LocalPosition() + _payload.iconOffset);
    }
    if (_title) {
        _title->SetText(_payload.title);
    }
    if (_fill) {
        _fill->SetColor(Colour(_payload.colorScheme.original));
    }
    if (_overlay) {
        _overlay->SetColor(Colour(_payload.colorScheme.light));
    }
    if (_baseWidget) {
        _baseWidget->SetWidth(_payload.width);
        // Widgets anchored to the base follow its new width.
        for (const Ref<AnchoredRect>& rect : _baseWidget->Owner().GetAll<AnchoredRect>(Reach::Subtree)) {
            rect->UpdateAnchors();
        }
    }
    SetSelectedState(false);
    if (_breadcrumb) {
        _breadcrumb->EnableListeners(_payload.breadcrumbEvents);
    }
    if (SafeArea::IsRestricted()) {
        Node().SetLocalPosition(Node().LocalPosition() + Vec3(0, SafeArea::OFFSET_BOTTOM(), 0));
    }
}

// The fill changes only if the scheme has both colours; with one of them unset it keeps what it
// had, so that it can't get stuck in the selected colour.
void FooterButton::SetSelectedState(bool selected) {
    if (_collider) {
        _collider->SetEnabled(!selected);
    }
    if (_overlay) {
        _overlay->SetEnabled(!selected);
    }
    const ButtonColorScheme& scheme = _payload.colorScheme;
    if (_fill && scheme.selected && scheme.original) {
        _fill->SetColor((selected ? *scheme.selected : *scheme.original).ToColor());
    }
}

void FooterButton::OnPress(bool pressed) {
    if (_overlay) {
        _overlay->SetEnabled(!pressed);
    }
    // An unset original colour counts as transparent black here, as it does in Init.
    if (_fill) {
        const Color32 original = _payload.colorScheme.original.value_or(Color32{0, 0, 0, 0});
        _fill->SetColor(pressed ? GlobalColors::ApplyButtonPressColorOffset(original) : original.ToColor());
    }
}

void FooterButton::OnClick() {
    if (_payload.clicked) {
        _payload.clicked();
    }
}

}  // namespace zemlin

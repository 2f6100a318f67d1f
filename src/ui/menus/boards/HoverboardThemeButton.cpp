/*
 * Shows one theme as a coloured icon with its bubbles and state marks, and reports presses by
 * index. The button holds no theme data: its owner sets the looks and state, and gets back through
 * OnPress the index it gave to InitButton.
 */
#include "ui/menus/boards/HoverboardThemeButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(HoverboardThemeButton);

void HoverboardThemeButton::Describe(TypeBuilder<HoverboardThemeButton>& type) {
    // The names are plain strings, so renaming a member does not rename its registered key.
    type.Base<Component>()
        .Field("_background", &HoverboardThemeButton::_background)
        .Field("_icon", &HoverboardThemeButton::_icon)
        .Field("giftBuble", &HoverboardThemeButton::giftBuble)
        .Field("newBuble", &HoverboardThemeButton::newBuble)
        .Field("selectedCircle", &HoverboardThemeButton::selectedCircle)
        .Field("ownedCircle", &HoverboardThemeButton::ownedCircle)
        .Field("_lockIcon", &HoverboardThemeButton::_lockIcon)
        .Handler("ButtonPressed", &HoverboardThemeButton::ButtonPressed);
}

void HoverboardThemeButton::InitButton(const std::string& iconName, Color bgColor, Color iconColor, int index) {
    if (_icon) {
        // An empty name keeps the sprite already set. The natural size is applied after the name
        // because it depends on the sprite.
        if (!iconName.empty()) {
            _icon->SetSpriteName(iconName);
        }
        _icon->UseNaturalSize();
        _icon->SetColor(iconColor);
    }
    if (_background) {
        _background->SetColor(bgColor);
    }
    _themeIndex = index;
}

void HoverboardThemeButton::SetActiveBubbles(bool enableGiftBuble, bool enableNewBuble) {
    SetShown(giftBuble, enableGiftBuble);
    SetShown(newBuble, enableNewBuble);
}

// The three marks exclude one another, and a state other than these three shows none.
void HoverboardThemeButton::SetCurrentState(ThemeState newState) {
    SetShown(_lockIcon, newState == ThemeState::NotPurchaseable);
    SetShown(selectedCircle, newState == ThemeState::OwnedAndActive);
    SetShown(ownedCircle, newState == ThemeState::OwnedAndInactive);
}

void HoverboardThemeButton::ButtonPressed() {
    // The bubble goes down before the event is raised, so a listener that asks IsNewShown already
    // gets false. The gift bubble stays as it is.
    if (newBuble && newBuble->ActiveSelf()) {
        newBuble->SetActive(false);
    }
    OnPress.Raise(_themeIndex);
}

bool HoverboardThemeButton::IsGiftShown() const {
    return giftBuble && giftBuble->ActiveSelf();
}

bool HoverboardThemeButton::IsNewShown() const {
    return newBuble && newBuble->ActiveSelf();
}

}  // namespace zemlin

/*
 * Paints one outfit button and passes its presses on as an outfit index. The setters push colours
 * and flags straight into the scene objects, and the queries read the same objects back, so no
 * separate flags are kept that could drift from the screen. SetOutfitColors also stores the index
 * that a later press raises through OnPress.
 */
#include "ui/menus/characters/CharacterThemeButton.h"

#include "data/colors/GlobalColorsGenerated.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

ENGINE_REGISTER(CharacterThemeButton);

namespace {

// A missing object counts as not shown, which lets the queries work on templates that leave a part
// out.
bool Shown(const Ref<SceneObject>& object) {
    return object && object->ActiveSelf();
}

}  // namespace

void CharacterThemeButton::Describe(TypeBuilder<CharacterThemeButton>& type) {
    type.Base<Component>()
        .Field("_background", &CharacterThemeButton::_background)
        .Field("_icon", &CharacterThemeButton::_icon)
        .Field("_giftBubble", &CharacterThemeButton::_giftBubble)
        .Field("_newBubble", &CharacterThemeButton::_newBubble)
        .Field("_lockIcon", &CharacterThemeButton::_lockIcon)
        .Field("_limitedGiftBubble", &CharacterThemeButton::_limitedGiftBubble)
        .Field("_limitedGiftIcon", &CharacterThemeButton::_limitedGiftIcon)
        .Handler("ButtonPressed", &CharacterThemeButton::ButtonPressed);
}

void CharacterThemeButton::SetOutfitColors(Color background, Color icon, int outfitIndex) {
    if (_background) {
        _background->SetColor(background);
    }
    if (_icon) {
        _icon->SetColor(icon);
    }
    themeIndex = outfitIndex;
}

// The flags are independent here: passing true for two of them shows two bubbles, so any
// precedence is up to the caller.
void CharacterThemeButton::SetActiveBubbles(bool gift, bool isNew, bool limitedGift) {
    SetShown(_giftBubble, gift);
    SetShown(_newBubble, isNew);
    // This bubble is held as a Sprite, so it is shown and hidden through its owner. Its colour is
    // set again on each call, even when it is being hidden.
    if (_limitedGiftBubble) {
        _limitedGiftBubble->Owner().SetActive(limitedGift);
        _limitedGiftBubble->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
    }
    if (_limitedGiftIcon) {
        _limitedGiftIcon->SetEnabled(limitedGift);
        _limitedGiftIcon->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor());
    }
}

void CharacterThemeButton::SetLockIconEnabled(bool enabled) {
    SetShown(_lockIcon, enabled);
}

void CharacterThemeButton::ButtonPressed() {
    // The bubble goes before the event is raised, so a handler that asks IsNewShown already gets
    // false, and one that calls SetActiveBubbles has the last word.
    if (Shown(_newBubble)) {
        _newBubble->SetActive(false);
    }
    OnPress.Raise(themeIndex);
}

bool CharacterThemeButton::IsLockShown() const {
    return Shown(_lockIcon);
}

bool CharacterThemeButton::IsGiftShown() const {
    return Shown(_giftBubble);
}

bool CharacterThemeButton::IsNewShown() const {
    return Shown(_newBubble);
}

bool CharacterThemeButton::IsLimitedGiftShown() const {
    return _limitedGiftBubble && _limitedGiftBubble->Owner().ActiveSelf();
}

}  // namespace zemlin

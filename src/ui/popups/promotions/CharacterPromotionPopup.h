#pragma once

// The popup of a character promotion: the promoted character, drawn by the menus' camera over a gradient in the
// promotion's colours, the promotion's title and subtitle, the time it has left, and a way to the store's limited
// deals. A purchase of the promoted character made while it shows is reported and picks that character for play in
// the promoted outfit. The promotion is the one current when the popup is first loaded.

#include "data/catalogues/CharacterId.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class CharacterPromotion;
class Layout;
class TimerHelper;

class CharacterPromotionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CharacterPromotionPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;

    void OnCloseClicked();
    void OnGoToShop();
    void OnCharacterPurchaseSuccess(CharacterId character, int outfitIndex);

    Ref<CharacterPromotion> promotion() const { return characterPromotion; }

private:
    void OnCharacterPurchaseFailure();
    void ShowCharacter();
    void DeactivateModel();

    Ref<Label> _popupCharacterTitle;
    Ref<Label> _popupCharacterSubTitle;
    Ref<TextureWidget> _popupStickerTexture;
    Ref<SceneObject> _timerPrefab;
    Ref<Transform> _timerContainer;
    Ref<Layout> _timerLayout;
    Ref<Label> _labelGotoShop;
    Ref<Sprite> backgroundSprite;
    Ref<Sprite> flashSprite;

    Ref<TimerHelper> _timer;
    Ref<CharacterPromotion> characterPromotion;
};

}  // namespace zemlin

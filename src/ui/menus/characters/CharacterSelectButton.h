#pragma once

#include <optional>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Layout;
class UIButtonOverlayOff;

/// The one action button under a shown character, on the character screen and in the popups that show one character.
/// From the character and outfit that its context shows it picks what to offer: buy it for coins or keys, select it,
/// collect its tokens, log in to unlock it, or view the bundle it belongs to. It also wears the sticker that the
/// character screen asks for.
class CharacterSelectButton : public Component {
public:
    static void Describe(TypeBuilder<CharacterSelectButton>& type);

    static constexpr const char* TEXT_PROGRESS = "{0} / {1}";  ///< Tokens collected, of those needed.

    ENGINE_NESTED_ENUM(ButtonContext, CharacterScreen = 0, CharacterNameEventPopup = 1, LimitedCharacterPopup = 2,
                       CharacterPromotion = 3);
    ENGINE_NESTED_ENUM(StickerType, None = 0, Event = 1, Limited = 2, Gift = 3);
    ENGINE_NESTED_ENUM(ButtonStates, Buy, Select, Facebook, TokenLocked, View);

    void InitButton(ButtonContext context);
    /// Works out what to show again. Only the character-name popup takes the override.
    void ReloadButton(bool useOverride, CharacterId overrideCharacter);
    void SetSticker(StickerType type);
    /// Whether a running character-day or comeback event features the character that the menus show.
    static bool CurrentlyShownCharacterMatchesEventItem();
    void OnClick();

    ButtonStates activeState() const { return _activeState; }

private:
    void FindShownCharacter(bool useOverride, CharacterId overrideCharacter);
    ButtonStates ChooseState() const;
    void SetButtonState(ButtonStates state);
    void Purchase();

    // Looks.
    void SetUIToSelectGreenState();
    void SetUIToSelectedBlueState();
    void SetUIToNotTappable();
    void ShowLockedTokenContent(int price);
    void UpdateUIForBuyState();
    void UpdateUIForSelectState();
    void ShowLockedOutfitRequirement();
    void UpdateUIForFacebookState();
    void ShowFacebookConnecting();
    void UpdateUIForViewState();
    void AlignOutfitRows();
    void ReadOutfitAgain();

    Ref<UIButtonOverlayOff> _uiButtonOverlayOff;
    Ref<SceneObject> _buyContent;
    Ref<Label> _priceLabel;
    Ref<Sprite> _keySprite;
    Ref<Sprite> _coinSprite;
    Ref<Layout> _buyLayout;
    Ref<SceneObject> _selectContent;
    Ref<Label> _labelSelected;
    Ref<SceneObject> _lockedThemeContent;
    Ref<Layout> _themeTopLayout;
    Ref<Layout> _themeBottomLayout;
    Ref<Sprite> _notAvailableThemeCoin;
    Ref<Sprite> _notAvailableThemeKey;
    Ref<Label> _notAvailableThemeAmount;
    Ref<Label> _notAvailableThemeFeedback;
    Ref<SceneObject> _lockedTokenContent;
    Ref<Label> _progressLabel;
    Ref<Sprite> _tokenSprite;
    Ref<SceneObject> _blockedTokenThemeContent;
    Ref<Label> _unlockFirst;
    Ref<SceneObject> _facebookContent;
    Ref<SceneObject> _facebookOfflineContent;
    Ref<Label> _facebookOfflineLabel;
    Ref<Layout> _facebookOfflineLayout;
    Ref<SceneObject> _facebookLoadingContent;
    Ref<Label> _facebookLoadingLabel;
    Ref<Layout> _facebookLoadingLayout;
    Ref<SceneObject> _stickerContent;
    Ref<Sprite> _backgroundSticker;
    Ref<Sprite> _eventIcon;
    Ref<Sprite> _giftIcon;
    Ref<Sprite> _clockIcon;
    Ref<SceneObject> _viewContent;
    Ref<Layout> _viewLayout;
    Ref<Label> _labelView;

    ButtonContext _buttonContext = ButtonContext::CharacterScreen;
    bool _hasInited = false;
    CharacterId _currentlyShownModelId{};
    int _currentlyShownThemeIndex = 0;
    const Characters::Model* _modelData = nullptr;
    std::optional<Outfit> _modelOutfit;  ///< The outfit considered, in the contexts that consider one.
    PurchaseData::UnlockType _unlockType = PurchaseData::UnlockType::AlwaysUnlocked;
    int _unlockPrice = 0;
    bool _isCharacterOwned = false;
    bool _isThemeOwned = false;
    ButtonStates _activeState = ButtonStates::Select;
};

}  // namespace zemlin

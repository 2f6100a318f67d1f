/*
 * Drives the one action button that the character screen and several popups share. A reload works
 * out which character and outfit the context shows, reads their price and ownership from the
 * catalogue and save, picks one state from them, and lays out the matching content. A press then
 * acts on that stored state without working it out again, so the button has to be reloaded after
 * anything that changes ownership, selection or the character shown. Purchases, selections and the
 * log-in are handed to CharacterScreenManager, while the token and view states open popups.
 * InitButton has to come first, since a reload before it only logs an error.
 */
#include "ui/menus/characters/CharacterSelectButton.h"

#include <string>

#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/StringExtensions.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedCharacterPopupManager.h"

namespace zemlin {

ENGINE_REGISTER(CharacterSelectButton);

namespace {

using UnlockType = PurchaseData::UnlockType;
using ButtonType = UIButtonOverlayOff::ButtonType;

constexpr char TOKEN_POPUP[] = "TokenMysteryBoxPopup";
constexpr char LIMITED_CHARACTER_BUNDLE_POPUP[] = "LimitedCharacterBundlePopup";
constexpr int NO_REQUIREMENT = -1;

bool PopupShowing() {
    return Navigation::IsShowingPopup();
}

}  // namespace

void CharacterSelectButton::Describe(TypeBuilder<CharacterSelectButton>& type) {
    type.Base<Component>()
        .Field("_buyContent", &CharacterSelectButton::_buyContent)
        .Field("_priceLabel", &CharacterSelectButton::_priceLabel)
        .Field("_keySprite", &CharacterSelectButton::_keySprite)
        .Field("_coinSprite", &CharacterSelectButton::_coinSprite)
        .Field("_buyLayout", &CharacterSelectButton::_buyLayout)
        .Field("_selectContent", &CharacterSelectButton::_selectContent)
        .Field("_labelSelected", &CharacterSelectButton::_labelSelected)
        .Field("_lockedThemeContent", &CharacterSelectButton::_lockedThemeContent)
        .Field("_themeTopLayout", &CharacterSelectButton::_themeTopLayout)
        .Field("_themeBottomLayout", &CharacterSelectButton::_themeBottomLayout)
        .Field("_notAvailableThemeCoin", &CharacterSelectButton::_notAvailableThemeCoin)
        .Field("_notAvailableThemeKey", &CharacterSelectButton::_notAvailableThemeKey)
        .Field("_notAvailableThemeAmount", &CharacterSelectButton::_notAvailableThemeAmount)
        .Field("_notAvailableThemeFeedback", &CharacterSelectButton::_notAvailableThemeFeedback)
        .Field("_lockedTokenContent", &CharacterSelectButton::_lockedTokenContent)
        .Field("_progressLabel", &CharacterSelectButton::_progressLabel)
        .Field("_tokenSprite", &CharacterSelectButton::_tokenSprite)
        .Field("_blockedTokenThemeContent", &CharacterSelectButton::_blockedTokenThemeContent)
        .Field("_unlockFirst", &CharacterSelectButton::_unlockFirst)
        .Field("_facebookContent", &CharacterSelectButton::_facebookContent)
        .Field("_facebookOfflineContent", &CharacterSelectButton::_facebookOfflineContent)
        .Field("_facebookOfflineLabel", &CharacterSelectButton::_facebookOfflineLabel)
        .Field("_facebookOfflineLayout", &CharacterSelectButton::_facebookOfflineLayout)
        .Field("_facebookLoadingContent", &CharacterSelectButton::_facebookLoadingContent)
        .Field("_facebookLoadingLabel", &CharacterSelectButton::_facebookLoadingLabel)
        .Field("_facebookLoadingLayout", &CharacterSelectButton::_facebookLoadingLayout)
        .Field("_stickerContent", &CharacterSelectButton::_stickerContent)
        .Field("_backgroundSticker", &CharacterSelectButton::_backgroundSticker)
        .Field("_eventIcon", &CharacterSelectButton::_eventIcon)
        .Field("_giftIcon", &CharacterSelectButton::_giftIcon)
        .Field("_clockIcon", &CharacterSelectButton::_clockIcon)
        .Field("_viewContent", &CharacterSelectButton::_viewContent)
        .Field("_viewLayout", &CharacterSelectButton::_viewLayout)
        .Field("_labelView", &CharacterSelectButton::_labelView)
        .Handler("OnClick", &CharacterSelectButton::OnClick);
}

void CharacterSelectButton::InitButton(ButtonContext context) {
    // Set before the reload below, which refuses to run without it. The reload passes no override,
    // so a name event popup shows its own character only after a later ReloadButton(true,
    // character).
    _hasInited = true;
    _buttonContext = context;
    _uiButtonOverlayOff = Owner().Get<UIButtonOverlayOff>();
    ReloadButton(false, _currentlyShownModelId);
}

bool CharacterSelectButton::CurrentlyShownCharacterMatchesEventItem() {
    const Ref<UIModelController> models = UIModelController::Instance();
    // Asks about the large model that the controller shows, not about the character this button
    // holds, and answers false when there is no controller.
    return models &&
           ZTEventsManagerController::instance().DoesCharacterMatchCurrentEvent(models->currentlyShownModel());
}

// Deciding.

void CharacterSelectButton::FindShownCharacter(bool useOverride, CharacterId overrideCharacter) {
    // Turns the context into a character and outfit index. The promotion case does nothing because
    // ReloadButton has already filled both in from the current promotion.
    switch (_buttonContext) {
        case ButtonContext::CharacterScreen: {
            const CharacterScreenManager& manager = CharacterScreenManager::Instance();
            _currentlyShownModelId = manager.currentlyShownCharacter;
            _currentlyShownThemeIndex = manager.currentlyShownThemeIndex;
            break;
        }
        case ButtonContext::CharacterNameEventPopup:
            // Without an override the character from the last reload stays, so a plain refresh of
            // this popup's button needs no argument.
            if (useOverride) {
                _currentlyShownModelId = overrideCharacter;
                _currentlyShownThemeIndex =
                    CharacterScreenManager::GetLastSelectedThemeForCharacterType(overrideCharacter);
            }
            SetShown(_stickerContent, false);
            break;
        case ButtonContext::LimitedCharacterPopup: {
            const LimitedCharacterPopupManager& manager = LimitedCharacterPopupManager::Instance();
            _currentlyShownModelId = manager.currentCharacter();
            _currentlyShownThemeIndex = manager.currentThemeIndex;
            break;
        }
        case ButtonContext::CharacterPromotion:
            break;
    }
}

void CharacterSelectButton::ReloadButton(bool useOverride, CharacterId overrideCharacter) {
    if (!_hasInited) {
        QuexDebug::LogError("CharacterSelectButton not initialized. Aborting reload.", this);
        return;
    }
    if (_buttonContext == ButtonContext::CharacterPromotion) {
        Ref<CharacterPromotion> promotion;
        if (!PromotionManager::Instance().TryGetCurrentPromotion(promotion)) {
            QuexDebug::LogError("Current promotion isn't a character promotion", this);
            return;
        }
        _currentlyShownModelId = promotion->CharacterId();
        _currentlyShownThemeIndex = promotion->ThemeIndex();
    }
    FindShownCharacter(useOverride, overrideCharacter);
    const auto entry = Characters::characterData().find(_currentlyShownModelId);
    if (entry == Characters::characterData().end()) {
        // A character missing from the catalogue leaves the button looking as it did, with its
        // previous state still active.
        return;
    }
    // Points into the catalogue instead of copying, and everything from ReadOutfitAgain onward
    // dereferences it, so it has to be set before those calls.
    _modelData = &entry->second;
    const bool considersOutfit =
        _buttonContext == ButtonContext::CharacterScreen || _buttonContext == ButtonContext::LimitedCharacterPopup;
    // Name event popups and promotions leave the outfit empty even when the index is above 0, so
    // type, price and state there come from the character itself.
    _modelOutfit = considersOutfit ? Outfits::GetOutfitForCharacter(_currentlyShownModelId, _currentlyShownThemeIndex)
                                   : std::nullopt;
    ReadOutfitAgain();
    _isCharacterOwned = CharacterManager::IsCharacterOwned(_currentlyShownModelId);
    SetButtonState(ChooseState());
}

void CharacterSelectButton::ReadOutfitAgain() {
    // An outfit's own unlock type and price replace the character's. A character sold for coins
    // with an outfit unlocked by tokens gives Tokens while that outfit is shown, and Coins on its
    // own look.
    _unlockType = _modelOutfit ? _modelOutfit->unlockType : _modelData->unlockType;
    _unlockPrice = _modelOutfit ? _modelOutfit->price : _modelData->Price;
    // With no outfit _isThemeOwned keeps its value from an earlier reload, so every use of it has
    // to test _modelOutfit as well.
    if (_modelOutfit) {
        _isThemeOwned = CharacterManager::IsOutfitUnlocked(_currentlyShownModelId, _currentlyShownThemeIndex);
    }
}

CharacterSelectButton::ButtonStates CharacterSelectButton::ChooseState() const {
    const bool outfit = _modelOutfit.has_value();
    // The order of these tests matters: the reward character is settled by ownership alone, before
    // bundles and prices are looked at.
    if (_unlockType == UnlockType::Facebook) {
        return _isCharacterOwned ? ButtonStates::Select : ButtonStates::Facebook;
    }
    // A bundle character gets the view button only for its own look, while unowned and with no
    // popup open. Once a popup shows, the same character falls through to the tests below, so the
    // button there can offer the purchase itself.
    if (_modelData->isPartOfBundle && !PopupShowing() && !_isCharacterOwned && _currentlyShownThemeIndex == 0) {
        return ButtonStates::View;
    }
    if (_unlockType == UnlockType::AlwaysUnlocked) {
        return ButtonStates::Select;
    }
    if (_unlockType == UnlockType::Tokens) {
        // Locked means the thing shown isn't the player's: an unowned character on its own look,
        // or an outfit not yet unlocked. An owned character with a locked token outfit gives
        // TokenLocked; the same character on its own look gives Select.
        const bool locked = (!_isCharacterOwned && !outfit) || (outfit && !_isThemeOwned);
        return locked ? ButtonStates::TokenLocked : ButtonStates::Select;
    }
    // An outfit is for sale only once its character is owned. For an unowned character with a coin
    // outfit shown, both halves are false and the state is Select, where UpdateUIForSelectState
    // shows the outfit as locked.
    const bool forSale = (!_isCharacterOwned && !outfit) || (_isCharacterOwned && outfit && !_isThemeOwned);
    return forSale ? ButtonStates::Buy : ButtonStates::Select;
}

void CharacterSelectButton::SetButtonState(ButtonStates state) {
    _activeState = state;
    Owner().SetActive(true);  // Only a character that nothing here buys takes it away.
    SetShown(_buyContent, state == ButtonStates::Buy);
    // TokenLocked shares the content and layout code of Select; the two differ only in what
    // OnClick does.
    SetShown(_selectContent, state == ButtonStates::Select || state == ButtonStates::TokenLocked);
    SetShown(_facebookContent, state == ButtonStates::Facebook);
    SetShown(_viewContent, state == ButtonStates::View);
    switch (state) {
        case ButtonStates::Buy:
            UpdateUIForBuyState();
            break;
        case ButtonStates::Select:
        case ButtonStates::TokenLocked:
            UpdateUIForSelectState();
            break;
        case ButtonStates::Facebook:
            UpdateUIForFacebookState();
            break;
        case ButtonStates::View:
            UpdateUIForViewState();
            break;
    }
}

// Looks.

void CharacterSelectButton::SetUIToSelectGreenState() {
    // Clears the locked looks that an earlier state may have left on, since the same widgets serve
    // every character the player scrolls past.
    SetShown(_lockedThemeContent, false);
    SetShown(_lockedTokenContent, false);
    SetShown(_blockedTokenThemeContent, false);
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Primary);
        _uiButtonOverlayOff->GoToNormalState();
    }
    SetShown(_labelSelected, true);
    SetText(_labelSelected, Strings::Get("SELECT_BUTTON_SELECT"));
}

void CharacterSelectButton::SetUIToSelectedBlueState() {
    SetShown(_lockedThemeContent, false);
    SetShown(_lockedTokenContent, false);
    SetShown(_blockedTokenThemeContent, false);
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToSelectedState();
    }
    SetShown(_labelSelected, true);
    SetText(_labelSelected, Strings::Get("SELECT_BUTTON_SELECTED"));
}

void CharacterSelectButton::SetUIToNotTappable() {
    if (_uiButtonOverlayOff) {
        _uiButtonOverlayOff->GoToNotAvailableState();
    }
    SetShown(_labelSelected, false);
}

void CharacterSelectButton::ShowLockedTokenContent(int price) {
    SetShown(_lockedTokenContent, true);
    SetShown(_blockedTokenThemeContent, false);
    if (_uiButtonOverlayOff) {
        // Goes back to the normal state because a token-locked button still answers a press, by
        // opening the token popup. Callers that first make the button not tappable rely on this
        // coming afterwards.
        _uiButtonOverlayOff->SetButtonType(ButtonType::Tertiary);
        _uiButtonOverlayOff->GoToNormalState();
    }
    SetShown(_labelSelected, false);
    // The progress is the character's collected tokens against the given price, which is the
    // outfit's price when an outfit is shown and the character's otherwise.
    SetText(_progressLabel,
            Populate(TEXT_PROGRESS, CharacterManager::GetCollectedTokens(_currentlyShownModelId), price));
    if (_tokenSprite) {
        _tokenSprite->SetSpriteName(_modelData->tokenSprite2dName);
        _tokenSprite->UseNaturalSize();
    }
}

void CharacterSelectButton::UpdateUIForBuyState() {
    if (_modelOutfit) {
        ReadOutfitAgain();
    }
    // The game sells nothing for money, so what only such a purchase unlocks can't be had here: the button goes
    // rather than stand as a bar that does nothing.
    if (_unlockType != UnlockType::Coins && _unlockType != UnlockType::Keys && _unlockType != UnlockType::Tokens) {
        Owner().SetActive(false);
        return;
    }
    if (_unlockType == UnlockType::Tokens) {
        SetUIToNotTappable();
    } else {
        SetUIToSelectGreenState();
    }
    // A price of 0 or less reads as free and hides both currency icons. A price of 500 in coins
    // shows "500" beside the coin.
    const bool free = _unlockPrice < 1;
    SetText(_priceLabel, free ? Strings::Get("FREE_WITH_EXCLAMATION") : std::to_string(_unlockPrice));
    SetShown(_coinSprite, !free && _unlockType == UnlockType::Coins);
    SetShown(_keySprite, !free && _unlockType == UnlockType::Keys);
    // Aligned last, after the label's text and the icons' visibility have settled what the row
    // contains.
    Align(_buyLayout);
}

void CharacterSelectButton::AlignOutfitRows() {
    Align(_themeTopLayout);
    Align(_themeBottomLayout);
}

void CharacterSelectButton::ShowLockedOutfitRequirement() {
    // Only called with an outfit set, since _modelOutfit is dereferenced below without a test.
    const int requirement = Outfits::GetOutfitRequirementIndex(_currentlyShownModelId, _currentlyShownThemeIndex);
    bool met = false;
    std::string name;
    // An outfit with priority 0 or without a requirement depends on the character itself, so
    // owning the character is enough and its name is the one shown.
    if (_modelOutfit->uiPriority == 0 || requirement == NO_REQUIREMENT) {
        met = _isCharacterOwned;
        name = Strings::Get(_modelData->name);
    } else {
        // The requirement counts outfits from 0, while outfit indices keep 0 for the character's
        // own look, hence the plus one. Requirement 1 means outfit 2 has to be unlocked first.
        met = CharacterManager::IsOutfitUnlocked(_currentlyShownModelId, requirement + 1);
        if (const std::optional<Outfit> required =
                Outfits::GetOutfitForCharacter(_currentlyShownModelId, requirement + 1)) {
            name = Strings::Get(required->title);
        }
    }
    // While the requirement is unmet the button names what to unlock first and shows no token
    // progress. Once it is met, the progress towards this outfit's price takes its place.
    if (!met) {
        SetUIToNotTappable();
        SetShown(_lockedTokenContent, false);
        SetShown(_blockedTokenThemeContent, true);
        SetShown(_labelSelected, false);
        SetText(_unlockFirst, Populate(Strings::Get("TOKEN_UNLOCK_OUTFIT_FIRST"), std::string(), name));
        AlignOutfitRows();
        return;
    }
    ShowLockedTokenContent(_modelOutfit->price);
    SetText(_notAvailableThemeAmount, std::to_string(_modelOutfit->price));
    SetShown(_notAvailableThemeCoin, false);
    SetShown(_notAvailableThemeKey, false);
    // The name stays empty when the catalogue lacks the required outfit, and the label then keeps
    // its earlier text.
    if (!name.empty()) {
        SetText(_notAvailableThemeFeedback, Text::ToUpper(name));
    }
    AlignOutfitRows();
}

void CharacterSelectButton::UpdateUIForSelectState() {
    const bool current = _currentlyShownModelId == PlayerSave::currentCharacterId();
    // These two contexts take no account of outfits, so the current character counts as selected
    // whatever it wears. On the character screen, with outfit 2 worn, only outfit 2 shows as
    // selected and the own look still offers Select.
    const bool popupIgnoresOutfit =
        _buttonContext == ButtonContext::CharacterNameEventPopup || _buttonContext == ButtonContext::CharacterPromotion;
    if (current && (popupIgnoresOutfit || PlayerSave::currentOutfitIndex() == _currentlyShownThemeIndex)) {
        SetUIToSelectedBlueState();
        return;
    }
    // Tested before ownership, because a locked token outfit needs this look whether or not its
    // character is owned.
    if (_modelOutfit && !_isThemeOwned && _modelOutfit->unlockType == UnlockType::Tokens) {
        ShowLockedOutfitRequirement();
        return;
    }
    if (_isCharacterOwned) {
        if (!_modelOutfit || _isThemeOwned) {
            SetUIToSelectGreenState();
        }
        return;
    }
    if (!_modelOutfit && _unlockType != UnlockType::Tokens) {
        return;
    }
    // What remains is an unowned character, shown either in an outfit not unlocked by tokens or in
    // its own look that tokens unlock. The second case becomes tappable again in
    // ShowLockedTokenContent, so this call has to come before it.
    SetUIToNotTappable();
    if (_modelOutfit) {
        SetShown(_lockedTokenContent, false);
        SetShown(_blockedTokenThemeContent, false);
    } else {
        ShowLockedTokenContent(_modelData->Price);
    }
    SetShown(_lockedThemeContent, _modelOutfit.has_value());
    if (_modelOutfit) {
        const bool free = _unlockPrice == 0;
        SetText(_notAvailableThemeAmount,
                free ? Strings::Get("FREE_WITH_EXCLAMATION") : std::to_string(_modelOutfit->price));
        SetShown(_notAvailableThemeCoin, !free && _modelOutfit->unlockType == UnlockType::Coins);
        SetShown(_notAvailableThemeKey, !free && _modelOutfit->unlockType == UnlockType::Keys);
        // The feedback names the character and not the outfit, because the outfit can't be bought
        // until the character is owned.
        const std::string name = Strings::Get(_modelData->name);
        if (!name.empty()) {
            SetText(_notAvailableThemeFeedback, Text::ToUpper(name));
        }
    }
    AlignOutfitRows();
}

void CharacterSelectButton::ShowFacebookConnecting() {
    SetShown(_facebookLoadingContent, true);
    SetShown(_facebookOfflineContent, false);
    SetText(_facebookLoadingLabel, Strings::Get("SOCIAL_BUTTON_FEEDBACK_CONNECTING"));
    Align(_facebookLoadingLayout);
    SetUIToNotTappable();
}

void CharacterSelectButton::UpdateUIForFacebookState() {
    // Checked on every reload, so a button rebuilt in the middle of a log-in shows that it is
    // connecting instead of offering to log in again.
    if (CharacterScreenManager::Instance().IsFacebookLoginRunning()) {
        ShowFacebookConnecting();
        return;
    }
    SetShown(_facebookLoadingContent, false);
    SetShown(_facebookOfflineContent, true);
    SetText(_facebookOfflineLabel, Strings::Get("SOCIAL_BUTTON_LOGIN"));
    Align(_facebookOfflineLayout);
    SetUIToSelectGreenState();
}

void CharacterSelectButton::UpdateUIForViewState() {
    // Read again because ownership can have changed since the outfit was looked up.
    if (_modelOutfit) {
        ReadOutfitAgain();
    }
    SetUIToSelectGreenState();
    SetText(_labelView, Strings::Get("STORE_EVENT_CELL_BUTTON_VIEW"));
    Align(_viewLayout);
}

// Pressing.

void CharacterSelectButton::Purchase() {
    using Initiator = CharacterScreenManager::CharacterPurchaseInitiator;
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    switch (_buttonContext) {
        case ButtonContext::CharacterScreen:
        case ButtonContext::CharacterPromotion:
            // Passes on the price the button shows, which stands in for the catalogue's when it is
            // 1 or more. This path returns early, without asking the character screen for a
            // refresh.
            manager.PurchaseCharacter(Initiator::characterScreen, _currentlyShownModelId, _currentlyShownThemeIndex,
                                      _unlockPrice);
            return;
        case ButtonContext::CharacterNameEventPopup:
            // Buys the character's own look, whatever outfit index the popup resolved, and leaves
            // the price to the catalogue through -1. The initiator is what lets the manager log
            // the purchase.
            manager.PurchaseCharacter(Initiator::characterNameEvent, _currentlyShownModelId, 0, -1);
            break;
        case ButtonContext::LimitedCharacterPopup:
            if (InventorySave::coins() >= _modelData->Price) {
                Navigation::CloseActivePopups(LIMITED_CHARACTER_BUNDLE_POPUP);
            }
            manager.PurchaseCharacter(Initiator::limitedCharacterPopup, _currentlyShownModelId,
                                      _currentlyShownThemeIndex, -1);
            break;
    }
    // The character screen is rebuilt around the new character when it next shows.
    CharacterScreen::forceCenterOnCurrentlySelectedCharacter = true;
    // Both requests are static and are left as soon as the purchase is asked for, without waiting
    // for its answer, so they reach the screen even when it isn't showing.
    CharacterScreen::forceRefreshOnCharacterScreen = true;
}

void CharacterSelectButton::OnClick() {
    switch (_activeState) {
        case ButtonStates::Buy:
            Purchase();
            return;
        case ButtonStates::Select:
            // The manager checks ownership again and ignores a character or outfit that isn't the
            // player's.
            CharacterScreenManager::Instance().SelectCharacter(_currentlyShownModelId, _currentlyShownThemeIndex);
            return;
        case ButtonStates::Facebook:
            // The connecting look is set directly because the manager doesn't count the log-in as
            // running until the next call, and a reload at this point would still show the offer
            // to log in.
            ShowFacebookConnecting();
            CharacterScreenManager::Instance().StartLoginToFacebook();
            return;
        case ButtonStates::TokenLocked:
            Navigation::PushPopup(TOKEN_POPUP);
            return;
        case ButtonStates::View: {
            LimitedCharacterPopupManager& offer = LimitedCharacterPopupManager::Instance();
            // Both values are handed over before the popup opens, since a button in the limited
            // popup's context takes its character and outfit from this manager.
            offer.SetCurrentCharacter(_currentlyShownModelId);
            offer.currentThemeIndex = _currentlyShownThemeIndex;
            // No bundle popup exists; the limited character's own offer reads the character just given.
            Navigation::PushPopup(UIScreens::LIMITED_CHARACTER_POPUP);
            return;
        }
    }
    QuexDebug::LogError("CharacterSelect was clicked with an unknown state: " + EnumName(_activeState), this);
}

// Stickers.

void CharacterSelectButton::SetSticker(StickerType type) {
    // At most one icon shows, and None hides the whole sticker. FindShownCharacter hides it again
    // on each reload in a name event popup.
    SetShown(_stickerContent, type != StickerType::None);
    SetShown(_eventIcon, type == StickerType::Event);
    SetShown(_giftIcon, type == StickerType::Gift);
    SetShown(_clockIcon, type == StickerType::Limited);
    Color32 background = GlobalColors::GIFT_COLOR;
    Color32 icon = GlobalColors::GIFT_LABEL_COLOR;
    // Looks up the character of the last reload, so the button has to be reloaded before its
    // sticker is set. An unknown character keeps the gift colours.
    const auto entry = Characters::characterData().find(_currentlyShownModelId);
    const bool limitedCharacter = entry != Characters::characterData().end() && entry->second.hasOnlineSettings;
    // A limited sticker takes the discount colours, and so does a gift on a character with online
    // settings. An event sticker keeps the gift colours even on such a character.
    if (type == StickerType::Limited || (type == StickerType::Gift && limitedCharacter)) {
        background = GlobalColorsGenerated::DISCOUNT_STICKER_COLOR;
        icon = GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR;
    }
    if (_backgroundSticker) {
        _backgroundSticker->SetColor(background.ToColor());
    }
    // All three icons are tinted, hidden ones included, so their colour doesn't depend on which
    // one shows.
    for (const Ref<Sprite>* sprite : {&_eventIcon, &_giftIcon, &_clockIcon}) {
        if (*sprite) {
            (*sprite)->SetColor(icon.ToColor());
        }
    }
}

}  // namespace zemlin

/*
 * Presents the character of the current character promotion and reports purchases made while the
 * popup is shown. Init stores the promotion and fills in the colours, titles, sticker and timer;
 * the model itself appears only with Show or GainFocus. Purchase results arrive through static
 * events of CharacterScreenManager, which Show subscribes to and Hide leaves. If Init finds no
 * character promotion, characterPromotion stays null and the show, hide and focus methods do
 * nothing.
 */
#include "ui/popups/promotions/CharacterPromotionPopup.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/promotions/PromotionPopupParts.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPromotionPopup);

namespace {

// ShowCharacter and DeactivateModel must use the same model screen, so that the one removes what
// the other put up.
constexpr auto MODEL_SCREEN = UIModelController::ModelScreen::CharacterPromotionPopup;

}  // namespace

void CharacterPromotionPopup::Describe(TypeBuilder<CharacterPromotionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_popupCharacterTitle", &CharacterPromotionPopup::_popupCharacterTitle)
        .Field("_popupCharacterSubTitle", &CharacterPromotionPopup::_popupCharacterSubTitle)
        .Field("_popupStickerTexture", &CharacterPromotionPopup::_popupStickerTexture)
        .Field("_timerPrefab", &CharacterPromotionPopup::_timerPrefab)
        .Field("_timerContainer", &CharacterPromotionPopup::_timerContainer)
        .Field("_timerLayout", &CharacterPromotionPopup::_timerLayout)
        .Field("_labelGotoShop", &CharacterPromotionPopup::_labelGotoShop)
        .Field("backgroundSprite", &CharacterPromotionPopup::backgroundSprite)
        .Field("flashSprite", &CharacterPromotionPopup::flashSprite)
        .Handler("OnCloseClicked", &CharacterPromotionPopup::OnCloseClicked)
        .Handler("OnGoToShop", &CharacterPromotionPopup::OnGoToShop);
}

// Unlike the board popup, this one takes the timer's colours and both ends of a background
// gradient from the promotion. The timer must be created before StartPromotionTimer receives it.
void CharacterPromotionPopup::Init() {
    if (!PromotionManager::Instance().TryGetCurrentPromotion(characterPromotion)) {
        QuexDebug::LogError("Current Promotion is not a character promotion.");
        return;
    }
    if (backgroundSprite) {
        backgroundSprite->SetGradient(characterPromotion->BackgroundColorTop(),
                                      characterPromotion->BackgroundColorBottom());
    }
    ColorPromotionBeams(backgroundSprite, flashSprite, characterPromotion->FlashColor(),
                        characterPromotion->BeamColor());
    _timer = CreatePromotionTimer(_timerPrefab, _timerContainer, characterPromotion->TimerTextColor(),
                                  characterPromotion->TimerBgColor(), HorizontalAlignment::Left);
    ShowPromotionTitles(_popupCharacterTitle, _popupCharacterSubTitle, *characterPromotion);
    ShowPromotionSticker(_popupStickerTexture, *characterPromotion, true);
    StartPromotionTimer(_timer, *characterPromotion, _timerLayout);
    SetText(_labelGotoShop, Strings::Get("POPUP_PROMOTION_GOTO_SHOP"));
}

// Callers check characterPromotion first, since it is dereferenced here without a test.
void CharacterPromotionPopup::ShowCharacter() {
    // In the character's own look: the promoted outfit is what the store's cell shows and what a purchase picks.
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ShowMenuModel(characterPromotion->CharacterId(), 0, MODEL_SCREEN);
    }
}

void CharacterPromotionPopup::DeactivateModel() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(MODEL_SCREEN);
    }
}

void CharacterPromotionPopup::Show() {
    if (!characterPromotion) {
        return;
    }
    // The events are static and not tied to this popup's lifetime, so each Add here needs its
    // matching Remove in Hide, with the same object and method.
    CharacterScreenManager::characterUnlocked.Add(this, &CharacterPromotionPopup::OnCharacterPurchaseSuccess);
    CharacterScreenManager::characterUnlockedFailure.Add(this, &CharacterPromotionPopup::OnCharacterPurchaseFailure);
    ShowCharacter();
}

// Only the model comes back; the event handlers are still attached from Show, and adding them here
// would register them twice.
void CharacterPromotionPopup::GainFocus() {
    if (characterPromotion) {
        ShowCharacter();
    }
}

// The purchase handlers stay subscribed, so a purchase completed while the popup is out of focus
// is still reported.
void CharacterPromotionPopup::LoseFocus() {
    if (characterPromotion) {
        DeactivateModel();
    }
}

// The guard mirrors the one in Show: without a promotion nothing was subscribed, so there is
// nothing to remove.
void CharacterPromotionPopup::Hide() {
    if (!characterPromotion) {
        return;
    }
    CharacterScreenManager::characterUnlocked.Remove(this, &CharacterPromotionPopup::OnCharacterPurchaseSuccess);
    CharacterScreenManager::characterUnlockedFailure.Remove(this, &CharacterPromotionPopup::OnCharacterPurchaseFailure);
    DeactivateModel();
}

// The event can name any character, so others than the promoted one are ignored. The outfit index
// it carries is not used: the character is selected with the promotion's own ThemeIndex.
void CharacterPromotionPopup::OnCharacterPurchaseSuccess(CharacterId character, int /*outfitIndex*/) {
    if (!characterPromotion || character != characterPromotion->CharacterId()) {
        return;
    }
    PromotionManager::Instance().OnPromotionPurchaseSuccess();
    CharacterScreenManager::Instance().SelectCharacter(character, characterPromotion->ThemeIndex());
}

// The failure event carries no character, so unlike the success handler this one cannot filter and
// passes on each failure it receives.
void CharacterPromotionPopup::OnCharacterPurchaseFailure() {
    PromotionManager::Instance().OnPromotionPurchaseFailed();
}

void CharacterPromotionPopup::OnCloseClicked() {
    Navigation::CloseActivePopups(screenName);
}

// The scroll request is made before the store is pushed, so that it is already waiting when the
// screen shows. The popup closes itself last, once the store is on the stack.
void CharacterPromotionPopup::OnGoToShop() {
    StoreScreen::ScrollToInterestPointOnNextShow(StoreScreen::StoreInterestPoint::LimitedDeals);
    Navigation::PushScreen(UIScreens::STORE_SCREEN);
    ClosePopup();
}

}  // namespace zemlin

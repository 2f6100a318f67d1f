/*
 * Carries purchases, selections and the social log-in from a tap to the events that the screen and
 * its button follow. A purchase goes out through the purchase handler and comes back to
 * CharacterPurchaseSuccessful or CharacterPurchaseFailure, which end the in-progress state. A
 * success runs on into OnCharacterUnlocked, which selects the character before it raises
 * characterUnlocked. The log-in runs beside this through callbacks handed to HouseKeeper and
 * SocialManager, and can end in the same unlock. One instance, made on first use, holds the state
 * that both paths share.
 */
#include "ui/menus/characters/CharacterScreenManager.h"

#include <string>

#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "engine/runtime/FirstUse.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/purchase/PurchaseHandler.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/models/UIModelController.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

namespace {

constinit FirstUse<CharacterScreenManager> _instance;

constexpr char EVENT_CHARACTER_BOUGHT[] = "Unlocked character for Vizud Ovuvivo";
constexpr char EVENT_CHARACTER_BOUGHT_KEYS[] = "Character;Price";

// Without a Navigation the slide-in is dropped and onShown is not called from here.
void QueueFacebookSlideIn(FacebookSlideInState state, Callback<> onShown = {}) {
    if (!Navigation::IsInstanced()) {
        return;
    }
    SlideIn slideIn;
    slideIn.type = SlideInData::SlideInType::Facebook;
    slideIn.facebookState = state;
    slideIn.onDidShowCallback = std::move(onShown);
    Navigation::QueueSlideIn(slideIn);
}

}  // namespace

CharacterScreenManager& CharacterScreenManager::Instance() {
    return *_instance;
}

void CharacterScreenManager::SelectCharacter(CharacterId character, int outfitIndex) {
    if (!CharacterManager::IsCharacterOwned(character) || !CharacterManager::IsOutfitUnlocked(character, outfitIndex)) {
        return;
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->SelectCharacterForPlay(character, outfitIndex);
    } else {
        // Outside the game scene there is no runner to dress, but the choice still stands.
        PlayerSave::SetCurrentCharacterId(character);
        PlayerSave::SetCurrentOutfitIndex(outfitIndex);
    }
    // Raised on both paths, with or without a model controller, but not for a choice refused
    // above.
    onCharacterSelected.Raise();
}

void CharacterScreenManager::PurchaseCharacter(CharacterPurchaseInitiator initiator, CharacterId character,
                                               int outfitIndex, int priceOverride) {
    if (_purchaseInProgress) {
        return;
    }
    // Set before the handler is called, so that an answer arriving within that call still finds a
    // purchase in progress; CharacterPurchaseSuccessful drops any other.
    _purchaseInProgress = true;
    _characterPurchaseInitiator = initiator;
    PurchaseHandler::Instance().PurchaseCharacter(character, outfitIndex, priceOverride);
}

void CharacterScreenManager::CharacterPurchaseSuccessful(CharacterId character, int outfitIndex) {
    if (!_purchaseInProgress) {
        return;
    }
    const auto model = Characters::characterData().find(character);
    // Logs only a character's own look that the name event sold and the catalogue unlocks for
    // coins. Outfit 2, or the same character bought on the character screen, logs nothing.
    const bool nameEventCoinCharacter =
        outfitIndex == 0 && _characterPurchaseInitiator == CharacterPurchaseInitiator::characterNameEvent &&
        model != Characters::characterData().end() && model->second.unlockType == PurchaseData::UnlockType::Coins;
    if (nameEventCoinCharacter) {
        Flurry::LogEventWithSeveralParameters(
            EVENT_CHARACTER_BOUGHT, EVENT_CHARACTER_BOUGHT_KEYS,
            std::string(EnumName(character)) + ";" + std::to_string(model->second.Price));
    }
    // Both are reset before the unlock is announced, so a characterUnlocked handler can start
    // another purchase without being ignored. The initiator is read above, before it is lost here.
    _purchaseInProgress = false;
    _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
    OnCharacterUnlocked(character, outfitIndex);
}

void CharacterScreenManager::CharacterPurchaseFailure() {
    if (_purchaseInProgress) {
        _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
        _purchaseInProgress = false;
    }
    characterUnlockedFailure.Raise();
}

void CharacterScreenManager::OnCharacterUnlocked(CharacterId character, int outfitIndex) {
    if (!characterUnlocked.HasHandlers()) {
        return;
    }
    // SelectCharacter checks ownership, so the save must already count the character and outfit as
    // the player's by now.
    SelectCharacter(character, outfitIndex);
    characterUnlocked.Raise(character, outfitIndex);
}

void CharacterScreenManager::StartLoginToFacebook() {
    // Installed before the log-in begins, so that the payout reaches FacebookStatusChanged. That
    // method and OnCharacterScreenHide put the default action back.
    HouseKeeper::SetFacebookPayoutAction(Unowned([](bool success) { Instance().FacebookStatusChanged(success); }));
    _facebookLoginRunning = true;
    const Ref<SocialManager> social = SocialManager::instance();
    const bool started =
        social && social->FacebookLogin(Unowned([](bool loggedIn) { Instance().OnFacebookLoginResult(loggedIn); }));
    if (started) {
        Navigation::FacebookLogIn(true);
    }
}

void CharacterScreenManager::OnFacebookLoginResult(bool loggedIn) {
    if (loggedIn) {
        _facebookLoginRunning = false;
        return;
    }
    // The log-in still counts as running until this slide-in shows, so a button reloaded meanwhile
    // keeps its connecting look.
    QueueFacebookSlideIn(FacebookSlideInState::ConnectFailed, Unowned([] { Instance().OnFacebookLoginStopped(); }));
}

void CharacterScreenManager::OnFacebookLoginStopped() {
    _facebookLoginRunning = false;
    onFacebookStatusChanged.Raise();
}

void CharacterScreenManager::FacebookStatusChanged(bool success) {
    HouseKeeper::SetFacebookPayoutActionToDefault();
    if (!success) {
        return;
    }
    _facebookLoginRunning = false;
    // When no payout is made, the reward character is still selected and announced here, together
    // with the success slide-in.
    if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
        OnCharacterUnlocked(FACEBOOK_REWARD_CHARACTER, 0);
        QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
    }
}

void CharacterScreenManager::OnFacebookCharacterUnlocked() {
    OnCharacterUnlocked(FACEBOOK_REWARD_CHARACTER, 0);
}

void CharacterScreenManager::OnFacebookLogout() {
    onFacebookStatusChanged.Raise();
}

int CharacterScreenManager::GetLastSelectedThemeForCharacterType(CharacterId character) {
    const int outfit = CharacterManager::GetOutfitIndex(character);
    // With 3 saved but no such outfit in the catalogue, this gives 0, the character's own look.
    return Outfits::GetOutfitForCharacter(character, outfit) ? outfit : 0;
}

std::optional<CharacterId> CharacterScreenManager::GetCharacterTypeActiveInEvent() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!event) {
        return std::nullopt;
    }
    const ZTEventType type = event->GetEventType();
    // The type is checked first because only these two kinds of event have their value read as a
    // character.
    if (type != ZTEventType::CharacterDay && type != ZTEventType::ExpiredLimitedCharacter) {
        return std::nullopt;
    }
    return event->GetEventValue<CharacterId>();
}

void CharacterScreenManager::OnCharacterScreenHide() {
    // The payout action goes back to the default when the screen hides in the middle of a log-in;
    // the running flag is left as it is.
    if (_facebookLoginRunning) {
        HouseKeeper::SetFacebookPayoutActionToDefault();
    }
}

}  // namespace zemlin

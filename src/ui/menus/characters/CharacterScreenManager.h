#pragma once

#include <optional>

#include "data/catalogues/CharacterId.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the character screen shows, and the buying and picking that its button and the character popups start: a
/// purchase for coins or keys through the purchase handler, guarded against a second tap before the first answers;
/// selecting an owned character for play; and the log-in that unlocks the social network's reward character.
///
/// Made on first use and kept for the whole run, so the screen reopens on the character it last showed. Main thread
/// only.
class CharacterScreenManager {
public:
    /// Who started a purchase, which decides what it reports.
    ENGINE_NESTED_ENUM(CharacterPurchaseInitiator, none = 0, characterScreen = 1, characterNameEvent = 2,
                       limitedCharacterPopup = 3, BirthdayCharacterComeback = 4);

    /// A character or outfit unlocked from the menus, after it was selected for play.
    static inline constinit Event<CharacterId, int /*outfitIndex*/> characterUnlocked;
    static inline constinit Event<> characterUnlockedFailure;
    static inline constinit Event<> onCharacterSelected;
    /// A log-in started here ended without success, or the player logged out.
    static inline constinit Event<> onFacebookStatusChanged;

    static CharacterScreenManager& Instance();

    /// Only an owned character in an unlocked outfit; outfit 0 always is.
    void SelectCharacter(CharacterId character, int outfitIndex);
    /// A second request before the first has answered is ignored. A price override below 1 keeps the catalogue's.
    void PurchaseCharacter(CharacterPurchaseInitiator initiator, CharacterId character, int outfitIndex,
                           int priceOverride);
    // The purchase handler's answers.
    void CharacterPurchaseSuccessful(CharacterId character, int outfitIndex);
    void CharacterPurchaseFailure();
    /// Selects and announces it, but only while someone listens: a purchase made with no screen open picks nothing.
    void OnCharacterUnlocked(CharacterId character, int outfitIndex);

    void StartLoginToFacebook();
    bool IsFacebookLoginRunning() const { return _facebookLoginRunning; }
    void OnFacebookLogout();
    /// The reward for connecting to the social network has unlocked its character.
    void OnFacebookCharacterUnlocked();

    /// The character's chosen outfit when the catalogue still has it, else its own look.
    static int GetLastSelectedThemeForCharacterType(CharacterId character);
    /// The character that a running character-day or comeback event features.
    static std::optional<CharacterId> GetCharacterTypeActiveInEvent();

    void OnCharacterScreenHide();

    CharacterId currentlyShownCharacter{};
    int currentlyShownThemeIndex =
        0;  ///< 0 for the character's own look, else its outfit's place in the list plus one.

private:
    static constexpr CharacterId FACEBOOK_REWARD_CHARACTER = CharacterId::facebookRewardCharacter01;

    void OnFacebookLoginResult(bool loggedIn);
    void OnFacebookLoginStopped();
    void FacebookStatusChanged(bool success);

    bool _purchaseInProgress = false;
    CharacterPurchaseInitiator _characterPurchaseInitiator = CharacterPurchaseInitiator::none;
    bool _facebookLoginRunning = false;
};

}  // namespace zemlin

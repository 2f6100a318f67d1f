#pragma once

#include "data/catalogues/CharacterId.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The character screen.
// TODO(menus): list, buy and select characters and outfits
class CharacterScreenManager : public Component {
public:
    /// None while the screen isn't loaded.
    static Ref<CharacterScreenManager> Instance();

    void CharacterPurchaseSuccessful(CharacterId /*character*/, int /*outfitIndex*/) {
        // TODO(menus): end the purchase and show the unlock
    }
    void SelectCharacter(CharacterId /*character*/, int /*outfitIndex*/) {
        // TODO(menus): make an owned character and unlocked outfit the one to play with
    }
    void CharacterPurchaseFailure() {
        // TODO(menus): end the purchase and tell of the failure
    }

    // TODO(menus): select the social network's reward character on the character screen
    /// The reward for connecting to the social network has unlocked its character.
    static void OnFacebookCharacterUnlocked() {}
    // TODO(menus): show the characters again as a player without the social network sees them
    /// The player has logged out of the social network.
    static void OnFacebookLogout() {}
};

}  // namespace zemlin

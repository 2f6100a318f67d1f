#pragma once

namespace zemlin {

/// The character screen's choice of character and outfit.
class CharacterScreenManager {
public:
    // TODO(ui): select the social network's reward character on the character screen
    /// The reward for connecting to the social network has unlocked its character.
    static void OnFacebookCharacterUnlocked() {}
};

}  // namespace zemlin

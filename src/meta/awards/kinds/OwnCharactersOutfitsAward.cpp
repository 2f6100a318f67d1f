/*
 * Sums the unlocked outfits over the characters in the catalogue's order and rechecks whenever an
 * outfit is unlocked.
 */
#include "meta/awards/kinds/OwnCharactersOutfitsAward.h"

#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

void OwnCharactersOutfitsAward::ActivateCurrentAwardTier() {
    CharacterManager::outfitUnlocked.Add(this, [this](CharacterId, int) { Recheck(); });
    CheckAndUpdateProgress();
}

void OwnCharactersOutfitsAward::DeactivateCurrentAwardTier() {
    // Drops the lambda by its owner, as there is no method pointer to match.
    CharacterManager::outfitUnlocked.RemoveAll(this);
}

int OwnCharactersOutfitsAward::Measure() {
    int owned = 0;
    for (const CharacterId character : Characters::characterOrder()) {
        const auto outfits = Outfits::TryGetOutfitsForCharacter(character);
        // Outfits are numbered from 1, so a list of two checks numbers 1 and 2. A character
        // without a list adds nothing.
        const int count = outfits ? static_cast<int>(outfits->size()) : 0;
        for (int outfit = 1; outfit <= count; ++outfit) {  // Outfit 0 is the character's own look.
            owned += CharacterManager::IsOutfitUnlocked(character, outfit) ? 1 : 0;
        }
    }
    return owned;
}

}  // namespace zemlin

/*
 * Counts the owned characters afresh from the catalogue's order at every measure, so no tally has
 * to be kept in step, and rechecks on each unlock.
 */
#include "meta/awards/kinds/OwnCharactersAward.h"

#include <algorithm>

#include "data/catalogues/Characters.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

void OwnCharactersAward::ActivateCurrentAwardTier() {
    CharacterManager::characterUnlocked.Add(this, [this](CharacterId, bool) { Recheck(); });
    CheckAndUpdateProgress();
}

void OwnCharactersAward::DeactivateCurrentAwardTier() {
    // Removal goes by owner because the lambda added at activation has no name to remove it by.
    CharacterManager::characterUnlocked.RemoveAll(this);
}

int OwnCharactersAward::Measure() {
    const auto characters = Characters::characterOrder();
    return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                          [](CharacterId id) { return CharacterManager::IsCharacterOwned(id); }));
}

}  // namespace zemlin

#include "save/ownership/CharacterManager.h"

namespace zemlin {

bool CharacterManager::IsCharacterOwned(CharacterId character) {
    // TODO(save): read what the player owns from the inventory
    return character == CharacterId::slick;
}

bool CharacterManager::IsOutfitUnlocked(CharacterId /*character*/, int outfitIndex) {
    // TODO(save): read the unlocked outfits from the inventory
    return outfitIndex == 0;
}

int CharacterManager::GetOutfitIndex(CharacterId /*character*/) {
    // TODO(save): answer the selected outfit
    return 0;
}

void CharacterManager::SetOutfitSelectionIndex(CharacterId /*character*/, int /*outfitIndex*/) {
    // TODO(save): select the outfit
}

}  // namespace zemlin

#pragma once

#include "data/catalogues/CharacterId.h"

namespace zemlin {

/// Which characters and outfits the player has.
class CharacterManager {
public:
    static bool IsCharacterOwned(CharacterId character);
    static bool IsOutfitUnlocked(CharacterId character, int outfitIndex);
    static int GetOutfitIndex(CharacterId character);
    static void SetOutfitSelectionIndex(CharacterId character, int outfitIndex);
};

}  // namespace zemlin

#pragma once

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Characters.h"

namespace zemlin {

/// Which characters and outfits count as new, or as free to take, for the menus' badges and breadcrumbs. Outfits are
/// numbered from 1 here: outfit n is entry n - 1 of the character's list, and 0, the default look, never counts.
class CharacterStickerManager {
public:
    static bool ShouldShowCharacterThemesStickerFlow();
    static bool IsLimitedCharacter(CharacterId character);
    /// An outfit that costs nothing and is still locked, on a character that is not limited.
    static bool HasCharacterFreeTheme(CharacterId character);
    static bool IsAnyCharacterWithFreeTheme();
    static bool HasCharacterNewTheme(CharacterId character);
    /// New characters not yet seen nor owned, and new outfits not yet seen, over the available characters.
    static int GetNumberOfNewCharactersOrThemes();

    static bool HasThemeBeenSeenForCharacter(CharacterId character, int outfitNumber);
    static bool IsThemeUnlockedForCharacter(CharacterId character, int outfitNumber);
    static bool HasCharacterBeenSeen(CharacterId character);
    static bool IsCharacterUnlocked(CharacterId character);
    static bool IsCharacterUnlocked(CharacterId character, const Characters::Model& model);
};

}  // namespace zemlin

/*
 * Answers the menus' questions about new, free and unlocked characters and outfits by combining
 * the catalogues with what the save holds. Nothing is stored here: each call reads both again, so
 * a change in the save shows at the next call. The outfit lists are indexed from 0 while the save
 * is asked by outfit number, so the loops add 1 before they ask.
 */
#include "ui/menus/badges/CharacterStickerManager.h"

#include "data/catalogues/Outfits.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

namespace {

/// The outfits of a character that are new in this version and that the player has not looked at yet.
int CountNewUnseenOutfits(CharacterId character) {
    // A character without an outfit list counts as having nothing new.
    const std::optional<std::vector<Outfit>> outfits = Outfits::TryGetOutfitsForCharacter(character);
    if (!outfits) {
        return 0;
    }
    int count = 0;
    for (std::size_t index = 0; index < outfits->size(); ++index) {
        // Outfit 0 is the default look; the list starts at outfit 1.
        if ((*outfits)[index].isNewInThisUpdate &&
            !UserSave::IsCharacterOutfitSeen(character, static_cast<int>(index) + 1)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

bool CharacterStickerManager::ShouldShowCharacterThemesStickerFlow() {
    return OnboardingSave::ShouldShowStickersForCharacterThemes();
}

bool CharacterStickerManager::IsLimitedCharacter(CharacterId character) {
    const auto& catalogue = Characters::characterData();
    // A character that the catalogue does not hold is taken as not limited.
    const auto found = catalogue.find(character);
    return found != catalogue.end() && found->second.hasOnlineSettings;
}

bool CharacterStickerManager::HasCharacterFreeTheme(CharacterId character) {
    // Limited characters drop out before their outfits are read, so a free outfit on one of them
    // is not announced.
    if (IsLimitedCharacter(character)) {
        return false;
    }
    const std::optional<std::vector<Outfit>> outfits = Outfits::TryGetOutfitsForCharacter(character);
    if (!outfits) {
        return false;
    }
    for (std::size_t index = 0; index < outfits->size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        // The entry at index 2 is outfit 3, and counts if its price is 0 and outfit 3 is still
        // locked.
        if ((*outfits)[index].price == 0 && !CharacterManager::IsOutfitUnlocked(character, number)) {
            return true;
        }
    }
    return false;
}

bool CharacterStickerManager::IsAnyCharacterWithFreeTheme() {
    for (const CharacterId character : Characters::characterOrder()) {
        if (HasCharacterFreeTheme(character)) {
            return true;
        }
    }
    return false;
}

bool CharacterStickerManager::HasCharacterNewTheme(CharacterId character) {
    return CountNewUnseenOutfits(character) > 0;
}

int CharacterStickerManager::GetNumberOfNewCharactersOrThemes() {
    // On a fresh install the answer is 0, however many entries the catalogue marks as new.
    if (UserSave::isFreshInstall()) {
        return 0;
    }
    const auto& catalogue = Characters::characterData();
    int count = 0;
    for (const CharacterId character : Characters::characterOrder()) {
        if (!CharacterManager::IsCharacterAvailable(character)) {
            continue;
        }
        const auto entry = catalogue.find(character);
        // The character and its outfits add up separately: a new, unseen and unowned character
        // with two new unseen outfits adds 3.
        if (entry != catalogue.end() && entry->second.isNewInThisUpdate &&
            !CharacterManager::HasCharacterBeenSeen(character) && !CharacterManager::IsCharacterOwned(character)) {
            ++count;
        }
        // Outfits count for an available character even if the character itself is old, seen or
        // owned already.
        count += CountNewUnseenOutfits(character);
    }
    return count;
}

bool CharacterStickerManager::HasThemeBeenSeenForCharacter(CharacterId character, int outfitNumber) {
    return UserSave::IsCharacterOutfitSeen(character, outfitNumber);
}

bool CharacterStickerManager::IsThemeUnlockedForCharacter(CharacterId character, int outfitNumber) {
    return CharacterManager::IsOutfitUnlocked(character, outfitNumber);
}

bool CharacterStickerManager::HasCharacterBeenSeen(CharacterId character) {
    return CharacterManager::HasCharacterBeenSeen(character);
}

bool CharacterStickerManager::IsCharacterUnlocked(CharacterId character) {
    return CharacterManager::IsCharacterOwned(character);
}

bool CharacterStickerManager::IsCharacterUnlocked(CharacterId character, const Characters::Model& model) {
    return CharacterManager::IsCharacterOwned(character, model);
}

}  // namespace zemlin

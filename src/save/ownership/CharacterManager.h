#pragma once

#include <utility>
#include <vector>

#include "data/catalogues/Characters.h"
#include "engine/runtime/Event.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {

struct CelebrationReward;

/// The rules of owning characters and outfits, and of when a limited character is on offer. All that it changes lies in
/// the save. Outfit index 0 is a character's own look, which needs no unlocking.
class CharacterManager {
public:
    using CharacterList = std::vector<std::pair<CharacterId, Characters::Model>>;

    static inline constinit Event<CharacterId, bool /*unlockedByRestore*/> characterUnlocked;
    static inline constinit Event<CharacterId> characterTokenCollected;
    static inline constinit Event<CharacterId, int /*outfitIndex*/> outfitUnlocked;

    /// After the save has loaded.
    static void Init();
    static void OnHasRefreshed(RefreshType type);
    /// Old saves kept the tokens that had paid for a character. Takes them away, once for each save.
    static void CheckResetTokensForUnlockedCharacters();

    static bool IsCharacterOwned(CharacterId character);
    static bool IsCharacterOwned(CharacterId character, const Characters::Model& model);
    static void UnlockCharacter(CharacterId character, bool unlockedByRestore);
    static void LockCharacter(CharacterId character);

    static int GetCollectedTokens(CharacterId character);
    /// How many more it can spend. Negative when it has a surplus.
    static int AmountOfUsefulTokens(CharacterId character);
    /// Counts the tokens of queued rewards as collected.
    static bool IsTokenUseful(CharacterId character, const CelebrationReward& currentReward, bool isDoubling);
    static void CollectToken(CharacterId character, int amount);
    /// Spends tokens on the character, then on its outfits, for as long as they last.
    static void HandleUnlockForToken(CharacterId character);

    static void UnlockOutfit(CharacterId character, int outfitIndex);
    static bool IsOutfitUnlocked(CharacterId character, int outfitIndex);
    static int GetOutfitIndex(CharacterId character);
    static void SetOutfitSelectionIndex(CharacterId character, int outfitIndex);

    static bool HasCharacterBeenSeen(CharacterId character);
    static void MarkCharacterAsSeen(CharacterId character);

    // In the device's local time. Downloaded settings replace the catalogue's dates.
    static DateTime DefaultExpirationDateForCharacter(CharacterId character);
    static DateTime CharacterStartAvailabilityDate(CharacterId character);
    static DateTime CharacterExpirationDate(CharacterId character);
    /// Zero for a character that is switched off, negative for one that has expired.
    static Duration CharacterExpirationTimespan(CharacterId character);
    static bool IsCharacterAvailable(CharacterId character);

    /// The list as it was last made: nothing but `forceRefresh` renews it.
    static const CharacterList& GetAvailableCharacters(bool forceRefresh);
    static CharacterList GenerateAvailableCharacters();
};

}  // namespace zemlin

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct Outfit {
    static void Describe(TypeBuilder<Outfit>& type);

    Outfit Clone() const { return *this; }
    void Copy(const Outfit& copyFrom) { *this = copyFrom; }

    Color32 buttonBgColor;
    Color32 buttonIconColor;
    PurchaseData::UnlockType unlockType = PurchaseData::UnlockType::AlwaysUnlocked;
    int uiPriority = 0;  ///< Tokens unlock a character's outfits from the lowest up.
    bool isNewInThisUpdate = false;
    int price = 0;      ///< In the tokens, coins or keys that `unlockType` names.
    std::string title;  ///< A text key.
};

class OutfitSet {
public:
    static void Describe(TypeBuilder<OutfitSet>& type);

    /// Throws if the stored name is no character's.
    CharacterId characterId() const;
    void SetCharacterId(CharacterId character);

    /// By text key, not by the name shown.
    bool HasOutfitWithName(std::string_view outfitName) const;

    std::vector<Outfit> outfitList;

private:
    mutable std::optional<CharacterId> _parsedId;
    std::string _serializedCharacter = "amsterdamCharacter01";
};

/// The looks that characters have besides their own. Main thread only.
///
/// A character's list is the outfits of all its sets, in order. An outfit index counts from 1 in that list, since 0 is
/// the character's own look; a position counts from 0.
class Outfits : public Asset {
public:
    static constexpr int NO_POSITION = -1;

    static void Describe(TypeBuilder<Outfits>& type);

    static Ref<Outfits> instance();

    static bool HasCharacter(CharacterId character);
    static int GetThemeCount(CharacterId character);
    /// None, as opposed to an empty list, for a character without a set.
    static std::optional<std::vector<Outfit>> TryGetOutfitsForCharacter(CharacterId character);
    static std::optional<Outfit> GetOutfitForCharacter(CharacterId character, int outfitIndex);

    /// The position, not the index, of the outfit that has to be owned before tokens unlock this one.
    static int GetOutfitRequirementIndex(CharacterId character, int outfitIndex);
    /// The position, not the index, of the outfit that collected tokens will pay for next.
    static int GetNextTokenUnlockableOutfitIndex(CharacterId character);

    std::vector<OutfitSet> outfitSets;
};

}  // namespace zemlin

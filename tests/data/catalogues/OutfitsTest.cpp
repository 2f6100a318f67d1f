/*
 * Checks how Outfits merges sets into one list per character, how token outfits are ordered for
 * unlocking, and whether the outfits that ship are complete. The first two tests replace
 * outfitSets on the shared instance with small sets built by the helpers, while the last reads the
 * real ones.
 */
#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/texts/StringID.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

namespace {

using enum CharacterId;
using enum PurchaseData::UnlockType;

// The rank becomes uiPriority, which is independent of the outfit's place in the list.
Outfit Ranked(int rank, PurchaseData::UnlockType unlockType, const char* title = "") {
    Outfit outfit;
    outfit.uiPriority = rank;
    outfit.unlockType = unlockType;
    outfit.title = title;
    return outfit;
}

OutfitSet SetOf(CharacterId character, std::vector<Outfit> outfits) {
    OutfitSet set;
    set.SetCharacterId(character);
    set.outfitList = std::move(outfits);
    return set;
}

TEST(Outfits, SetsOfOneCharacterFormOneListThatCountsFromOne) {
    TestScene scene;
    // The zoe set lies between the two slick sets, so the merge cannot rely on a character's sets
    // being neighbours. A becomes outfit 1 and B outfit 2; index 0 is no outfit.
    Outfits::instance()->outfitSets = {SetOf(slick, {Ranked(0, Keys, "A")}), SetOf(zoe, {}),
                                       SetOf(slick, {Ranked(1, Coins, "B")})};

    EXPECT_EQ(Outfits::GetThemeCount(slick), 2);
    EXPECT_EQ(Outfits::GetOutfitForCharacter(slick, 1).value().title, "A");
    EXPECT_EQ(Outfits::GetOutfitForCharacter(slick, 2).value().title, "B");
    for (const int index : {-1, 0, 3}) {
        EXPECT_FALSE(Outfits::GetOutfitForCharacter(slick, index)) << index;
    }
    // A set with an empty list is enough for a character to count as present; king has no set at
    // all.
    EXPECT_TRUE(Outfits::HasCharacter(zoe));
    EXPECT_FALSE(Outfits::HasCharacter(king));
    EXPECT_EQ(Outfits::GetThemeCount(king), 0);
}

TEST(Outfits, TokensUnlockThemFromTheLowestRankUp) {
    TestScene scene;
    DeviceStandIn::Install();
    SaveManager::Init();
    // List order and rank differ on purpose. The lowest token rank, 1, first occurs at position 2
    // counted from zero, and that is the next index expected for slick; the tie with the following
    // outfit goes to the earlier one.
    const std::vector outfits = {Ranked(0, Keys), Ranked(4, Tokens), Ranked(1, Tokens), Ranked(1, Tokens),
                                 Ranked(3, Coins)};
    // Both characters get the same outfits, so a different answer for spike can come only from the
    // character.
    Outfits::instance()->outfitSets = {SetOf(slick, outfits), SetOf(spike, outfits)};

    EXPECT_EQ(Outfits::GetOutfitRequirementIndex(slick, 2), 2);
    for (const int index : {0, 1, 3, 5, 6}) {
        EXPECT_EQ(Outfits::GetOutfitRequirementIndex(slick, index), -1) << index;
    }
    EXPECT_EQ(Outfits::GetNextTokenUnlockableOutfitIndex(slick), 2);
    EXPECT_EQ(Outfits::GetNextTokenUnlockableOutfitIndex(spike), -1) << "A new player does not own Spike.";
    EXPECT_EQ(Outfits::GetNextTokenUnlockableOutfitIndex(king), -1);
}

// Needs the shipped sets, so the instance must not carry over those assigned by the tests above.
TEST(Outfits, EveryTitleNamesOneShippedOutfitThatCanBePaidFor) {
    TestScene scene;
    // A multiset keeps duplicates, so a title used by two outfits fails against the single key.
    std::multiset<std::string> titles;
    for (const OutfitSet& set : Outfits::instance()->outfitSets) {
        const bool hasTokens = !Characters::characterData().at(set.characterId()).tokenName.empty();
        for (const Outfit& outfit : set.outfitList) {
            titles.insert(outfit.title);
            EXPECT_GT(outfit.price, 0) << outfit.title;
            // Reads as an implication: an outfit sold for tokens needs a character that has a
            // token name.
            EXPECT_TRUE(outfit.unlockType != Tokens || hasTokens) << outfit.title;
        }
    }

    std::multiset<std::string> keys;
    for (const std::string_view key : StringID::entries()) {
        if (key.ends_with("_THEME_TITLE")) {
            keys.emplace(key);
        }
    }
    EXPECT_EQ(titles, keys);
}

}  // namespace

}  // namespace zemlin

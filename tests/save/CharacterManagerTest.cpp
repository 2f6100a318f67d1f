/*
 * Checks CharacterManager against a save initialised for each test: how tokens buy a character and
 * then its outfits, how an outfit choice is stored and read back, when leftover tokens are
 * cleared, and how server properties shift a limited character's period of sale. State is set
 * through CharacterManager or written straight into the InventorySave fields, and mostly read back
 * through CharacterManager. Refresh events are raised by hand, so their order within a test is
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include "../data/settings/SettingsServer.h"
#include "data/catalogues/Outfits.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"

namespace zemlin {
namespace {

using enum CharacterId;

constexpr int TRICKY_PRICE = 3;

class CharacterOwnership : public testing::Test {
protected:
    CharacterOwnership() { SaveManager::Init(); }

    // An index without an outfit makes value() throw, so a wrong index can't pass for a price of
    // zero.
    static int OutfitPrice(int index) { return Outfits::GetOutfitForCharacter(tricky, index).value().price; }

    static bool IsListed(CharacterId character, bool forceRefresh) {
        return std::ranges::any_of(CharacterManager::GetAvailableCharacters(forceRefresh),
                                   [&](const auto& entry) { return entry.first == character; });
    }

    // As a member it is built before the constructor's body runs, so the server is in place when
    // SaveManager::Init() is called.
    SettingsServer server;
};

TEST_F(CharacterOwnership, TokensBuyTheCharacterThenItsOutfitsAndTheRestIsKept) {
    const auto characters = server.scene.Record(CharacterManager::characterUnlocked);
    const auto outfits = server.scene.Record(CharacterManager::outfitUnlocked);

    CharacterManager::CollectToken(tricky, TRICKY_PRICE - 1);
    EXPECT_FALSE(CharacterManager::IsCharacterOwned(tricky));

    // One token completes the character's price, OutfitPrice(1) buys the first outfit and 2 are
    // left over, so a single call crosses two thresholds.
    CharacterManager::CollectToken(tricky, 1 + OutfitPrice(1) + 2);
    EXPECT_TRUE(CharacterManager::IsCharacterOwned(tricky));
    EXPECT_TRUE(CharacterManager::IsOutfitUnlocked(tricky, 1));
    EXPECT_EQ(CharacterManager::GetCollectedTokens(tricky), 2);
    EXPECT_EQ(CharacterManager::AmountOfUsefulTokens(tricky), OutfitPrice(2) - 2);

    CharacterManager::CollectToken(tricky, OutfitPrice(2));
    // The 2 tokens kept earlier are now more than is needed, and a surplus shows as a negative
    // number.
    EXPECT_EQ(CharacterManager::AmountOfUsefulTokens(tricky), -2);
    EXPECT_EQ(characters.Count(), 1);
    EXPECT_EQ(outfits.Count(), 2);
}

TEST_F(CharacterOwnership, ATokenIsUselessOnceQueuedRewardsCoverTheNeed) {
    const auto reward = MakeShared<CelebrationReward>();
    reward->rewardType = CelebrationRewardType::token;
    reward->characterId = tricky;
    reward->amount = TRICKY_PRICE + OutfitPrice(1) + OutfitPrice(2) - 1;
    InventorySave::pendingRewards().push_back(reward);

    EXPECT_TRUE(CharacterManager::IsTokenUseful(tricky, {}, false));
    // The queue holds the same shared reward, so raising its amount below changes the queued one
    // too.
    ++reward->amount;
    EXPECT_FALSE(CharacterManager::IsTokenUseful(tricky, {}, false));
    EXPECT_TRUE(CharacterManager::IsTokenUseful(slick, {}, false));
}

TEST_F(CharacterOwnership, AnOutfitThatDoesNotExistReadsAsTheOwnLook) {
    for (const auto& [selected, worn] : {std::pair(2, 2), {3, 0}, {1, 1}, {0, 0}}) {
        CharacterManager::SetOutfitSelectionIndex(tricky, selected);
        EXPECT_EQ(CharacterManager::GetOutfitIndex(tricky), worn) << selected;
    }
    // The last pair chose 0, which removes the entry instead of storing a zero.
    EXPECT_FALSE(InventorySave::selectedOutfits().contains(tricky));
}

TEST_F(CharacterOwnership, ChangingAnOutfitKeepsTheCharactersPlaceInTheSave) {
    CharacterManager::SetOutfitSelectionIndex(tricky, 2);
    CharacterManager::SetOutfitSelectionIndex(fresh, 1);
    CharacterManager::SetOutfitSelectionIndex(tricky, 1);
    // A vector compares in order: tricky was chosen first and must stay ahead of fresh, although
    // its outfit changed last.
    std::vector<std::pair<CharacterId, int>> selected(InventorySave::selectedOutfits().begin(),
                                                      InventorySave::selectedOutfits().end());
    EXPECT_EQ(selected, (std::vector<std::pair<CharacterId, int>>{{tricky, 1}, {fresh, 1}}));
}

TEST_F(CharacterOwnership, SpentTokensAreClearedOnceAndOnlyByARefreshOfDataAlone) {
    CharacterManager::Init();
    UserSave::SetHasResetTokensForUnlockedCharacters(false);
    // Only tricky is owned, so only its 3 tokens count as spent; fresh still needs its 7.
    InventorySave::unlockedCharacters() = {tricky};
    InventorySave::collectedCharacterTokens() = {{tricky, 3}, {fresh, 7}};

    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data | RefreshType::UI);
    EXPECT_EQ(CharacterManager::GetCollectedTokens(tricky), 3);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(CharacterManager::GetCollectedTokens(tricky), 0);
    EXPECT_EQ(CharacterManager::GetCollectedTokens(fresh), 7);

    // A token that arrives after the clearing must survive the next data refresh.
    CharacterManager::CollectToken(tricky, 1);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(CharacterManager::GetCollectedTokens(tricky), 1);
}

TEST_F(CharacterOwnership, TheServerMovesOrClosesALimitedCharactersWindow) {
    WallClock::Set(DateTime::Parse("2019-06-10T12:00:00Z"));  // Tony is on offer from 29 May to 18 July.
    // Dates are read day first: by 10 June an expiry of 07-06 has passed and a start of 01-07 is
    // still to come. An unreadable date leaves the catalogue's in force.
    const struct {
        const char* properties;
        bool available;
    } cases[] = {
        {"[other] 1", true},
        {"[character_expiretime_tony] 07-06-2019 00:00:00", false},
        {"[character_expiretime_tony] soon", true},
        {"[character_starttime_tony] 01-07-2019 00:00:00", false},
        {"[character_starttime_tony] disabled", true},
        {"[character_expiretime_tony] disabled", false},
    };
    for (const auto& [properties, available] : cases) {
        server.Publish(properties);
        EXPECT_EQ(IsListed(tony, true), available) << properties;
    }
    EXPECT_EQ(CharacterManager::CharacterExpirationTimespan(tony), Duration());

    CharacterManager::UnlockCharacter(tony, false);
    // Without a forced refresh the list made before the unlock is still used, so the new owner
    // sees tony only after the next one.
    EXPECT_FALSE(IsListed(tony, false));
    EXPECT_TRUE(IsListed(tony, true));
}

}  // namespace
}  // namespace zemlin

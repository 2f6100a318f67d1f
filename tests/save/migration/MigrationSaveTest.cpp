/*
 * Checks the MigrationSave functions that turn the old save's compact texts and token lists into
 * the types of the new save. Some, such as MigrateBoards, write into InventorySave, while others,
 * such as ParseAwardProgress, hand a value back. The formats differ in their separators and in
 * their answer to damage: skip one entry, refuse the whole text, or throw. The tests pass the
 * input straight in, with no legacy file, and pin down which answer applies.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "save/facades/InventorySave.h"
#include "save/facades/MigrationSave.h"
#include "save/stats/Stat.h"
#include "save/store/SaveManager.h"
#include "social/friends/CollectCoinsDummy.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

class OldTexts : public testing::Test {
protected:
    OldTexts() {
        // Install goes first, as the records that Init opens lie in the device's data folder.
        DeviceStandIn::Install();
        SaveManager::Init();
    }
};

TEST_F(OldTexts, BoardsFollowTheirRenames) {
    // Each text is a flat list of name and flag pairs. "fortune" is the old name of kitty and
    // "miaminewboard" that of flamingo. A trailing comma does no harm, and an unreadable flag such
    // as "maybe" costs its own pair but not the next one.
    const struct {
        const char* text;
        std::vector<BoardId> owned;
    } cases[] = {
        {"fortune,true", {BoardId::kitty}},
        {"fortune,true,kitty,false", {}},  // Once the new name is there, the old one is no board.
        {"miaminewboard,true,miami,true,", {BoardId::flamingo, BoardId::miami}},
        {"miami,maybe,kitty,true", {BoardId::kitty}},
    };
    for (const auto& [text, owned] : cases) {
        // The rows share one save, so the boards of the row before must not count in this one.
        InventorySave::unlockedBoards().clear();
        MigrationSave::MigrateBoards(text);
        EXPECT_EQ(InventorySave::unlockedBoards(), owned) << text;
    }
}

TEST_F(OldTexts, ABoardsThemesNeedTheirCountAndThreeFlagsEach) {
    const CapturedConsole console;
    // Three themes are refused as a whole, while the texts further down, with one or two, get past
    // the count.
    EXPECT_FALSE(
        MigrationSave::GetCustomizationValues("miamiTheme1#true:true:true,miamiTheme2#true:true:true,"
                                              "romeTheme01#true:true:true"));
    EXPECT_EQ(console.CountOf("Incorrect number of themes for a specific board."), 1);

    // The first theme has two flags and is left out with a report. The second is kept, and its
    // "TRUE" shows that flags may be in any case. The order is owned, active, seen.
    const auto themes = MigrationSave::GetCustomizationValues("miamiTheme1#true:false,miamiTheme2#false:true:TRUE");
    EXPECT_EQ(console.CountOf("Incorrect number of values for a specific theme."), 1);
    ASSERT_TRUE(themes);
    ASSERT_EQ(themes->size(), 1u);
    const BoardThemeData second = themes->at(ThemeIdentifier::miamiTheme2);
    EXPECT_TRUE(!second.isOwned && second.isActive && second.hasBeenSeen);

    // These throw where a wrong count is only reported: a word that is no flag, a theme name in
    // the wrong case, and a theme without "#".
    for (const char* broken : {"miamiTheme1#yes:true:true", "MIAMITHEME1#true:true:true", "miamiTheme1"}) {
        EXPECT_THROW(MigrationSave::GetCustomizationValues(broken), FormatError) << broken;
    }
}

TEST_F(OldTexts, ABoardEntryThatDoesNotReadIsSkippedAlone) {
    const CapturedConsole console;
    MigrationSave::MigrateBoardThemeData(
        "MIAMI=miamiTheme1#true:true:false;miami=miamiTheme2#true:true:true;"
        "kitty;flamingo=miamiTheme1#x:y:z;normal=a,b,c;snowboard=");
    const auto& boards = InventorySave::boardThemeData();
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_TRUE(boards.at(BoardId::miami).at(ThemeIdentifier::miamiTheme1).isOwned);
    EXPECT_TRUE(boards.at(BoardId::normal).empty());  // Three themes: the board stays, without any.
    EXPECT_TRUE(boards.at(BoardId::snowboard).empty());
    // The three are the second miami, which repeats the board already read as "MIAMI", kitty
    // without "=", and flamingo with flags that don't read.
    EXPECT_EQ(console.CountOf("HoverboardCustomizationData parse failed for item ERROR = "), 3);

    // Each call replaces the whole map, so an empty text clears what the call above stored.
    MigrationSave::MigrateBoardThemeData("");
    EXPECT_TRUE(InventorySave::boardThemeData().empty());
}

TEST_F(OldTexts, AnAwardsProgressReadsWholeOrNotAtAll) {
    const auto award =
        MigrationSave::ParseAwardProgress("gold,finished,Diamond,InProgress,01/15/2020 10:00:00,12,true");
    EXPECT_EQ(award->activeTierType, AwardTierType::Gold);
    EXPECT_EQ(award->currentActiveAwardState, AwardState::Finished);
    EXPECT_EQ(award->progressTierType, AwardTierType::Diamond);
    EXPECT_EQ(award->currentProgressAwardState, AwardState::InProgress);
    EXPECT_EQ(award->lastActiveStateChangeDateTime, DateTime(2020, 1, 15, 10, 0, 0));
    EXPECT_EQ(award->offset, 12);
    EXPECT_FALSE(award->hasMigratedToUseStatOffset);  // After an offset, nothing more is read.

    const auto stats =
        MigrationSave::ParseAwardProgress("Gold,Finished,Gold,Finished,,diamond#3%Goldbar#4%diamond#5,True");
    // The sixth field may hold statistics in place of a number. Diamond is listed twice, with 3
    // and then 5, and the later value counts. The empty date before it is accepted.
    EXPECT_EQ(stats->statOffset, (OrderedMap<Stat, int>{{Stat::Diamond, 5}, {Stat::Goldbar, 4}}));
    EXPECT_TRUE(stats->hasMigratedToUseStatOffset);
    EXPECT_EQ(stats->offset, -1);

    // Too few fields, an unknown tier and an offset that is no number each give a fresh progress,
    // even where the tier in front was a good "Gold".
    for (const char* fresh : {"Gold,Finished,Gold,Finished", "Platinum,Finished,Gold,Finished,",
                              "Gold,Finished,Gold,Finished,,Diamond#x"}) {
        EXPECT_EQ(MigrationSave::ParseAwardProgress(fresh)->activeTierType, AwardTierType::None) << fresh;
    }
    const auto awards = MigrationSave::MigrateAwardProgress("NoSuchAward=Gold,Finished,Gold,Finished,;nothing");
    EXPECT_TRUE(awards.empty());
}

TEST_F(OldTexts, DummyFriendsAreTakenAllOrNone) {
    const std::size_t count = CollectCoinsDummyData::GetDefaultDummyList().size();
    std::string all;
    for (std::size_t index = 0; index < count; ++index) {
        // Makes one entry for each default dummy, with ";" between them and none at the end,
        // because the number of entries decides below whether names are filled in.
        all += std::string(index ? ";" : "") + (index == 0 ? "x:true:30" : "x:false:25");
    }
    const auto dummies = MigrationSave::ParseDummyData(all);
    ASSERT_TRUE(dummies);
    // The 30 of the collected dummy comes back as 5, while the 25 of an uncollected one is kept.
    EXPECT_EQ((*dummies)[0].fakeProgress, 5);
    EXPECT_TRUE((*dummies)[0].hasBeenCollected);
    EXPECT_EQ(dummies->back().fakeProgress, 25);
    // The name comes from the default list by position, and the stored "x" is ignored.
    EXPECT_EQ((*dummies)[0].name, CollectCoinsDummyData::GetDefaultDummyList()[0].name);

    EXPECT_EQ(MigrationSave::ParseDummyData("x:true:3")->at(0).name, "");  // Not the default list's length.
    // The first entry is good, yet the four parts of the second lose it too.
    EXPECT_FALSE(MigrationSave::ParseDummyData("x:true:3;a:b:c:d"));
    const CapturedConsole console;
    EXPECT_FALSE(MigrationSave::ParseDummyData("x:true"));
    EXPECT_EQ(console.CountOf("Unexpected number of parameters: x:true. Aborting parsing."), 1);
    // With the right number of parts, an unreadable flag throws and doesn't give an empty result.
    EXPECT_THROW(MigrationSave::ParseDummyData("x:maybe:3"), FormatError);
}

TEST_F(OldTexts, TokensCountByCharacterIdToTheEndOfTheList) {
    std::vector<int> tokens(106, 0);
    tokens[1] = 3;  // Exactly tricky's price.
    tokens[2] = 49;
    // The last two cost 95,000 coins each. A count that reaches the price unlocks whatever the price is in.
    tokens[104] = 9;
    tokens[105] = 95'000;
    MigrationSave::MigrateCharacters(tokens);
    const auto& collected = InventorySave::collectedCharacterTokens();
    EXPECT_EQ(collected.at(CharacterId::tricky), 3);
    // One token short of the price, so the count is kept and fresh stays locked.
    EXPECT_EQ(collected.at(CharacterId::fresh), 49);
    // This character is paid for in coins. It is unlocked below, but no token count is stored for
    // it.
    EXPECT_FALSE(collected.contains(CharacterId::macauCharacter01));
    EXPECT_EQ(InventorySave::unlockedCharacters(),
              (std::vector{CharacterId::slick, CharacterId::tricky, CharacterId::macauCharacter01}));

    MigrationSave::MigrateCharacters({0, 2});
    // The 49 from the call before is overwritten with 0, because the new list ends ahead of
    // fresh's index 2.
    EXPECT_EQ(InventorySave::collectedCharacterTokens().at(CharacterId::fresh), 0);  // Beyond the list.
}

TEST_F(OldTexts, EarnedCurrencyPairsEachKnownNameWithWhatFollows) {
    // Names match in any case and the first value stands, so "review=2" doesn't replace the 1.
    // Values stay plain text, which lets "x" through, and a name with nothing after it is left
    // out.
    EXPECT_EQ(MigrationSave::MigrateEarnCurrencyData("Review=1;review=2;AdColony=x;FacebookLogin"),
              (OrderedMap<EarnCoinsId, std::string>{{EarnCoinsId::Review, "1"}, {EarnCoinsId::AdColony, "x"}}));
    EXPECT_TRUE(MigrationSave::MigrateEarnCurrencyData("").empty());
}

}  // namespace
}  // namespace zemlin

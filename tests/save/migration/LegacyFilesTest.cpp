#include <gtest/gtest.h>

#include "LegacyFiles.h"
#include "data/globals/Globals.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

class LegacyFiles : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so Install runs again before each body and
    // ahead of any file the body writes.
    LegacyFiles() { DeviceStandIn::Install(); }
};

TEST_F(LegacyFiles, ReadsNamesAsTheOldGameDid) {
    // The main map takes exact names only; the power-up tables take any case, and skip what names nothing.
    WritePlayerData({{"AmountOfCoins", "500"}, {"amountofkeys", "9"}, {"NoSuchKey", "1"}},
                    {{"JETPACK", 2}, {"noSuchPowerup", 1}, {"headstart500", 3}}, {{"CoinMagnet", 4}});
    const CapturedConsole console;
    const PlayerInfoData data = PlayerInfoMigrator::LoadPlayerInfoData();
    // One entry of three is left: "amountofkeys" differs from its key only in case and is dropped
    // just as "NoSuchKey" is.
    EXPECT_EQ(data.mainPlayerInfoData,
              (OrderedMap<Migration::Key, std::string>{{Migration::Key::AmountOfCoins, "500"}}));
    EXPECT_EQ(data.upgradeAmounts, (OrderedMap<PowerupTypeLegacy, int>{{PowerupTypeLegacy::jetpack, 2},
                                                                       {PowerupTypeLegacy::headstart500, 3}}));
    EXPECT_EQ(data.upgradeTiers, (OrderedMap<PowerupTypeLegacy, int>{{PowerupTypeLegacy::coinmagnet, 4}}));
    EXPECT_EQ(console.CountOf("noSuchPowerup"), 1);
    // No other legacy file was written. A missing file fails nothing: the JSON parts are null and
    // the friends an empty optional.
    EXPECT_TRUE(data.topRunManager.IsNull());
    EXPECT_FALSE(data.socialData);
    EXPECT_TRUE(data.adSystemData.IsNull());
}

TEST_F(LegacyFiles, EachFileVerifiesOnlyWithItsOwnSalt) {
    FileUtil::Save(LegacyPath(PlayerInfoMigrator::PLAYERDATA_FILE), PlayerDataPayload({}),
                   PlayerInfoMigrator::TOPRUN_SALT.Get());
    // A main file that doesn't verify ends the whole load with an exception.
    EXPECT_THROW(PlayerInfoMigrator::LoadPlayerInfoData(), IoError);

    WritePlayerData({});
    WriteLegacyJson(PlayerInfoMigrator::TOPRUN_RANKS_FILE, R"({"tournamentId": "t"})",
                    PlayerInfoMigrator::PLAYERDATA_SALT.Get());
    const CapturedConsole console;
    // With a good main file, a ranks file under the wrong salt is only reported, and the load goes
    // on with null ranks.
    EXPECT_TRUE(PlayerInfoMigrator::LoadPlayerInfoData().topRunRanks.IsNull());
    EXPECT_EQ(console.CountOf("LoadJsonFile failed: "), 1);
}

TEST_F(LegacyFiles, ReadsBothVersionsOfTheFriendsAndRefusesAThird) {
    const DateTime poked(2021, 3, 4, 5, 6, 7, DateKind::Utc);
    const struct {
        std::uint8_t version;
        bool readable;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& [version, readable] : cases) {
        LegacyBytes file;
        // The empty id uses up one of the count of two but has no fields behind it, so the reader
        // must go straight on to "f1". The size of 1 checked below shows that it was skipped.
        file.Byte(version).Int32(2).Text("").Text("f1").Int32(6).Int64(poked.Packed());
        if (version == 2) {
            file.Int64(0);  // The second copy of the poke time.
        }
        FileUtil::Save(PlayerInfoMigrator::GetSocialDataSavePath(), file.bytes, Globals::SERVER_SALT.Get());
        const CapturedConsole console;
        const auto friends = PlayerInfoMigrator::LoadSocialDataFile();
        ASSERT_EQ(friends.has_value(), readable) << int(version);
        if (readable) {
            ASSERT_EQ(friends->size(), 1u);
            EXPECT_EQ(friends->at("f1")->gamesCashedIn, 6);
            EXPECT_EQ(friends->at("f1")->lastPokeTime, poked);
        } else {
            // An unknown version is printed and gives an empty optional, where a bad main file
            // would throw.
            EXPECT_EQ(console.CountOf("Could not social load data: Unsupported playerdata file version"), 1);
        }
    }
}

TEST_F(LegacyFiles, WhatIsWrittenReadsBackAndNoneDeletesATournamentFile) {
    WriteLegacyJson(PlayerInfoMigrator::TOPRUN_MANAGER_FILE, R"({"country": "dk"})",
                    PlayerInfoMigrator::TOPRUN_SALT.Get());
    PlayerInfoData data;
    data.mainPlayerInfoData[Migration::Key::HighestScore] = "4000";
    data.upgradeAmounts[PowerupTypeLegacy::hoverboard] = 3;
    data.topRunRanks = ValueMap{{"tournamentId", "t0"}};
    data.socialData = OrderedMap<std::string, Shared<FriendStatus>>{{"f1", MakeShared<FriendStatus>()}};
    data.adSystemData = ValueMap{{"seenThisDay", 2}, {"listVersionForID", ValueMap{{"w1", "3"}, {"w2", "5"}}}};
    PlayerInfoMigrator::SavePlayerInfoData(data);

    // topRunManager was left null in data, so saving has to remove the file written above.
    // Otherwise the next load would bring the old country back.
    EXPECT_FALSE(Files::Exists(LegacyPath(PlayerInfoMigrator::TOPRUN_MANAGER_FILE)));
    const PlayerInfoData read = PlayerInfoMigrator::LoadPlayerInfoData();
    EXPECT_EQ(read.mainPlayerInfoData, data.mainPlayerInfoData);
    EXPECT_EQ(read.upgradeAmounts, data.upgradeAmounts);
    EXPECT_TRUE(read.topRunManager.IsNull());
    EXPECT_EQ(read.topRunRanks["tournamentId"].AsText(), "t0");
    EXPECT_EQ(read.socialData->size(), 1u);
    // The versions went in as a map and come back as one text: id, colon, version, and a comma
    // after each pair, the last one included.
    EXPECT_EQ(read.adSystemData["listVersionForID"].AsText(), "w1:3,w2:5,");
}

TEST_F(LegacyFiles, TheOldSaveCanBeExportedAsJsonAndBack) {
    PlayerInfoData data;
    data.mainPlayerInfoData[Migration::Key::AmountOfCoins] = "500";
    data.upgradeTiers[PowerupTypeLegacy::jetpack] = 2;
    data.topRunRanks = ValueMap{{"tournamentId", "t0"}};
    data.socialData = OrderedMap<std::string, Shared<FriendStatus>>{{"f1", MakeShared<FriendStatus>()}};
    const std::string json = ToJson(TarvoSerializer(), data);
    // The enum key must appear in the JSON as its quoted name and not as a number.
    EXPECT_NE(json.find("\"AmountOfCoins\""), std::string::npos);

    const auto read = FromJson<PlayerInfoData>(TarvoSerializer(), json);
    EXPECT_EQ(read.mainPlayerInfoData, data.mainPlayerInfoData);
    EXPECT_EQ(read.upgradeTiers, data.upgradeTiers);
    EXPECT_EQ(read.topRunRanks["tournamentId"].AsText(), "t0");
    // A part that was never set stays null on the way through JSON and doesn't become an empty
    // map.
    EXPECT_TRUE(read.topRunManager.IsNull());
    // Stops the test here if the friends are missing, since the next line dereferences them.
    ASSERT_TRUE(read.socialData);
    EXPECT_TRUE(read.socialData->contains("f1"));
}

}  // namespace
}  // namespace zemlin

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "data/catalogues/BoardThemeData.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Upgrades.h"
#include "data/texts/StringID.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/TestScene.h"

namespace zemlin {

namespace {

using Unlock = PurchaseData::UnlockType;

// The order must be a permutation of the enum's values, so an id that is missing from it or listed
// twice fails. The written count is compared with both enum and catalogue, which catches an id
// added to only one of them.
template <class Id>
void ExpectEachIdOnce(const auto& catalogue, std::span<const Id> order, std::size_t count) {
    const std::vector<Id> ids = EnumValues<Id>();
    EXPECT_EQ(ids.size(), count);
    EXPECT_EQ(catalogue.size(), count);
    EXPECT_TRUE(std::ranges::is_permutation(order, ids));
    // With the sizes already equal, finding every enum value in the catalogue also rules out a key
    // that is not an enum value.
    EXPECT_TRUE(std::ranges::all_of(ids, [&](Id id) { return catalogue.contains(id); }));
}

}  // namespace

TEST(Catalogues, HoldAndShowEachIdOnce) {
    ExpectEachIdOnce(Characters::characterData(), Characters::characterOrder(), 76);
    ExpectEachIdOnce(Boards::boardData(), Boards::boardOrder(), 95);
}

TEST(Catalogues, NameOnlyKnownTextKeys) {
    // A set keeps one copy of a key that several entries share, so the final comparison sees each
    // unknown key once.
    std::set<std::string> keys;
    for (const auto& [id, model] : Characters::characterData()) {
        keys.insert({model.name, model.tokenName, model.characterLimitedDescription});
    }
    for (const auto& [id, board] : Boards::boardData()) {
        keys.insert({board.name, board.description, board.limitedDescription});
    }
    for (const auto& [type, upgrade] : Upgrades::upgrades()) {
        keys.insert({upgrade.name, upgrade.nameTwoLines, upgrade.description, upgrade.mysteryBoxDescription});
    }
    // The binary search needs StringID::entries() to be sorted; an entry out of order could be
    // reported here as unknown. What survives the erase is exactly the keys that the table does
    // not hold.
    std::erase_if(keys, [](std::string_view key) { return std::ranges::binary_search(StringID::entries(), key); });
    // Only the language files know these two.
    EXPECT_EQ(keys, (std::set<std::string>{StringID::NONE, "HOVERBOARDS_JAK_BOARD", "HOVERBOARDS_JAK_BOARD_DESC"}));
}

TEST(Characters, HaveTheirPricesAndWindows) {
    const struct {
        CharacterId id;
        Unlock unlock;
        int price;
        bool isLimited;
    } cases[] = {
        {CharacterId::slick, Unlock::AlwaysUnlocked, 0, false},
        {CharacterId::tricky, Unlock::Tokens, 3, false},
        {CharacterId::graffitiGirl, Unlock::Keys, 100, false},
        {CharacterId::firstPurchaseBonusCharacter01, Unlock::RewardForInApp, 1, false},
        {CharacterId::atlantaCharacter01, Unlock::InApp, 95000, true},
        {CharacterId::tony, Unlock::Keys, 40, true},
    };
    for (const auto& [id, unlock, price, isLimited] : cases) {
        const Characters::Model& model = Characters::characterData().at(id);
        // The ties compare all three fields in one check, and the model name tells which row
        // failed.
        EXPECT_EQ(std::tie(model.unlockType, model.Price, model.hasOnlineSettings), std::tie(unlock, price, isLimited))
            << model.modelName;
    }
    const Characters::Model& monkey = Characters::characterData().at(CharacterId::monkeyking);
    EXPECT_EQ(monkey.modelName, "monkeyking");
    // These are the window's default dates, one day apart: 4 to 5 February 2019.
    EXPECT_EQ(monkey.defaultStartDate, DateTime(2019, 2, 4));
    EXPECT_EQ(monkey.defaultExpirationDate, DateTime(2019, 2, 5));
    EXPECT_EQ(Characters::characterData().at(CharacterId::zivudo).missionTargetKey, MissionTarget::HaveZivudo);
    EXPECT_FALSE(Characters::GetCharacterTypeForName("CHARACTERS_ZADI"));
}

TEST(Boards, KeepTheWindowsThatNeverOpen) {
    std::vector<BoardId> closed;
    for (const auto& [id, board] : Boards::boardData()) {
        // A window is closed when it ends before it starts; equal dates do not count, and the
        // dates are ignored for a board without a time limit. The result keeps the iteration order
        // of boardData(), so the expected vector depends on that order too.
        if (board.hasOnlineTimeLimit && board.defaultExpirationTime < board.defaultStartDate) {
            closed.push_back(id);
        }
    }
    EXPECT_EQ(closed, (std::vector{BoardId::chick, BoardId::dragon, BoardId::shanghaiBoard01, BoardId::harbinBoard01}));
}

TEST(Boards, AreNamedByAscendingValue) {
    const std::vector<std::string> names = Boards::GetAllBoardNames();
    // This has to stop the test on a wrong size, because the lines below index into the vector.
    // With 95 names the last index is 94, so back() checks the highest value.
    ASSERT_EQ(names.size(), 95u);
    EXPECT_EQ(names[53], "madagascarBoard01");
    EXPECT_EQ(names[85], "marrakeshBoard02");
    EXPECT_EQ(names.back(), "jakBoard");
}

TEST(Boards, StoreAThemeUnderItsFieldNames) {
    const auto theme =
        FromJson<BoardThemeData>(TarvoSerializer(), R"({"isOwned": true, "isActive": false, "hasBeenSeen": true})");
    EXPECT_TRUE(theme.isOwned && !theme.isActive && theme.hasBeenSeen);
}

// A tier outside the table answers with the nearest end instead of failing. Jetpack tier -1 gives
// 500 and 8, the same 8 seen below for a fresh save, and tier 6 gives 60000 and 25. An upgrade may
// have a price but no duration, as scorebooster does, or neither, as letters.
TEST(Upgrades, ClampTheTier) {
    const struct {
        UpgradeType type;
        int tier;
        int price;
        float duration;
    } cases[] = {
        {UpgradeType::jetpack, -1, 500, 8},        {UpgradeType::jetpack, 6, 60000, 25},
        {UpgradeType::coinmagnet, 2, 3000, 13.4f}, {UpgradeType::supersneakers, 9, 60000, 30},
        {UpgradeType::scorebooster, 0, 3000, 0},   {UpgradeType::letters, 0, 0, 0},
    };
    for (const auto& [type, tier, price, duration] : cases) {
        EXPECT_EQ(Upgrades::upgrades().at(type).GetPriceToIncreaseTier(tier), price) << EnumName(type);
        // Durations are compared exactly, so the expected 13.4 has to be written as a float.
        EXPECT_EQ(Upgrades::upgrades().at(type).GetDuration(tier), duration) << EnumName(type);
    }
}

// Without any purchase the current jetpack duration is 8 and the next is 9. Pogostick answers 0 to
// both questions, and the tier count starts at 0 because it leaves out the tier everyone begins
// with.
TEST(Upgrades, StartAtTheFirstTier) {
    DeviceStandIn::Install();
    SaveManager::Init();
    EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::jetpack), 8);
    EXPECT_EQ(Upgrades::GetNextUpgradeDuration(UpgradeType::jetpack), 9);
    EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::pogostick), 0);
    EXPECT_EQ(Upgrades::GetNextUpgradeDuration(UpgradeType::pogostick), 0);
    EXPECT_FALSE(Upgrades::IsCompleted(UpgradeType::jetpack));
    EXPECT_EQ(Upgrades::CountUpgradeTiers(), 0);
}

TEST(Upgrades, ShortenABoardFromTheMysteryPowerup) {
    DeviceStandIn::Install();
    SaveManager::Init();
    TestScene scene;
    EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::hoverboard), 30);
    // The duration lookup takes the live Hoverboard into account: the flag halves 30 to 15. The
    // coin magnet's 10 shows that other upgrades are left alone.
    scene.Add<Hoverboard>()->SetIsARewardFromMysteryPowerup(true);
    EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::hoverboard), 15);
    EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::coinmagnet), 10);
}

}  // namespace zemlin

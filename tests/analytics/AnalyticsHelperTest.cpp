/*
 * Checks the functions that turn game state into analytics values, mostly with tables of inputs
 * and expected results. Tests that read the save or the texts run in a fresh process and call
 * StartWithTexts first; the purely computing ones run directly. Amounts are written into the save
 * before a conversion, because the reported balances are read from there.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsHelper.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// Sets up state shared by the whole process, so it belongs inside InFreshProcess. The device comes
// first, then the save, then the texts.
void StartWithTexts() {
    DeviceStandIn::Install();
    SaveManager::Init();
    Strings::Init(*LocaleData::instance());
}

TEST(AnalyticsHelper, NormalisesTheAndroidSystemsDescription) {
    // The API level has the last word. Version 8.1.0 fits API 27 and is kept, without the build in
    // brackets, but with API 26 it is replaced by "8.0.x" and marked "fx". A full 4.4.2 is kept
    // for API 19, while a bare 4.4 becomes "4.4.x fx". Without a readable version the level
    // supplies one, as 23 gives "6.0.x" with no mark. Level 20 has no version here and gives
    // "0.0.0 fx". With no level at all the result is zeros, even if a version such as 9 can be
    // read.
    const struct {
        const char* description;
        const char* expected;
    } cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1/123)", "Android OS 8.1.0 / API-27"},
        {"Android OS 8.1.0 / API-26", "Android OS 8.0.x fx / API-26"},
        {"Android OS_[beta] 4.4 / API-19", "Android OS 4.4.x fx / API-19"},
        {"Android OS 4.4.2 / API-19", "Android OS 4.4.2 / API-19"},
        {"something else / API-23", "Android OS 6.0.x / API-23"},
        {"something else / API-20", "Android OS 0.0.0 fx / API-20"},
        {"Android OS 9", "Android OS 0.0.0 / API-0"},
        {"", "Android OS 0.0.0 / API-0"},
    };
    for (const auto& [description, expected] : cases) {
        EXPECT_EQ(AnalyticsHelper::GetAndroidDeviceOsString(description), expected) << description;
    }
}

TEST(AnalyticsHelper, CountsMissionSetsFromOne) {
    InFreshProcess([] {
        StartWithTexts();
        // Both values are 3 on purpose: the result "4_3" shows that the set is stored from zero
        // and reported from one, while the completed count is passed on unchanged.
        PlayerSave::SetCurrentMissionSet(3);
        PlayerSave::SetMissionSetCompletedCount(3);
        EXPECT_EQ(AnalyticsHelper::GetQuexAnalyticsMissionSetString(), "4_3");
    });
}

TEST(AnalyticsHelper, TellsWhichPayoutsAreReported) {
    using enum CelebrationRewardOrigin;
    // The origin decides first: with the same FillerSale source a mystery box is reported and an
    // UnlockItem is not. For a CharacterUnlock the character decides, so tricky is reported and
    // lucy is not. Empty braces give the enum's zero value where a column plays no part in the
    // row.
    const struct {
        CelebrationRewardOrigin origin;
        UnlockItemSource source;
        CharacterId character;
        bool reported;
    } cases[] = {
        {NewHighScore, UnlockItemSource::NotSet, {}, false},
        {TopRun, UnlockItemSource::NotSet, {}, false},
        {MysteryBox, UnlockItemSource::FillerSale, {}, true},
        {MysteryBoxMini, UnlockItemSource::FillerSale, {}, true},
        {UnlockItem, UnlockItemSource::FillerSale, {}, false},
        {CharacterUnlock, UnlockItemSource::NotSet, CharacterId::tricky, true},
        {CharacterUnlock, UnlockItemSource::NotSet, CharacterId::lucy, false},
        {BoardUnlock, UnlockItemSource::NotSet, {}, false},
        {Award, UnlockItemSource::NotSet, {}, true},
        {WeeklyChallengeNormal, UnlockItemSource::NotSet, {}, true},
    };
    for (const auto& [origin, source, character, reported] : cases) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = origin;
        reward.unlockItemSource = source;
        reward.characterId = character;
        // The row is printed by its names on a failure, since the table has no titles.
        EXPECT_EQ(AnalyticsHelper::ShouldTrackRewardPayout(reward), reported)
            << EnumName(origin) << " " << EnumName(source) << " " << EnumName(character);
    }
}

TEST(AnalyticsHelper, DescribesAPaidRewardAsAnAddedItem) {
    InFreshProcess([] {
        StartWithTexts();
        // These amounts come back in the balance column below, all different so that a mix-up of
        // items would show.
        InventorySave::SetCoins(250);
        InventorySave::SetKeys(7);
        // IncreaseAmount adds to what is there, so the difference is passed to end at exactly 4: a
        // start of 3 would add 1.
        InventorySave::IncreaseAmount(UpgradeType::hoverboard, 4 - InventorySave::GetAmount(UpgradeType::hoverboard));
        using Origin = CelebrationRewardOrigin;
        using Type = CelebrationRewardType;
        // The source ID is normally the reward's analytics ID, 42, along with its meta text
        // "week". The SuperMysteryBox row takes the reward's Uid, 9001, instead and has no meta. A
        // balance of -1 means that none is given, as for the jetpack and the medal. The medal also
        // has no title and an undefined item type.
        const struct {
            Origin origin;
            UnlockItemSource unlockSource;
            Type type;
            UpgradeType upgrade;
            ObtainableItemSource source;
            std::int64_t sourceId;
            std::optional<std::string> meta;
            const char* title;
            ItemType item;
            int balance;
        } cases[] = {
            {Origin::WeeklyChallengeNormal,
             {},
             Type::coins,
             {},
             ObtainableItemSource::WeeklyHunt,
             42,
             "week",
             "coins",
             ItemType::Coins,
             250},
            {Origin::SuperMysteryBox,
             {},
             Type::keys,
             {},
             ObtainableItemSource::Gachabox,
             9001,
             std::nullopt,
             "keys",
             ItemType::Keys,
             7},
            {Origin::UnlockItem, UnlockItemSource::FreeHoverboards, Type::powerup, UpgradeType::hoverboard,
             ObtainableItemSource::RewardedVideo, 42, "week", "hoverboard", ItemType::Hoverboards, 4},
            {Origin::UnlockItem, UnlockItemSource::WelcomeBackFreeReward, Type::powerup, UpgradeType::jetpack,
             ObtainableItemSource::FreeUnlock, 42, "week", "jetpack", ItemType::Jetpack, -1},
            {Origin::UnlockItem,
             UnlockItemSource::FacebookPromotion,
             Type::trophy,
             {},
             ObtainableItemSource::None,
             42,
             "week",
             "goldskull",
             ItemType::Trophy,
             1},
            {Origin::TopRun, {}, Type::medal, {}, ObtainableItemSource::None, 42, "week", "", ItemType::Undefined, -1},
        };
        for (const auto& row : cases) {
            CelebrationReward reward;
            reward.CelebrationRewardOrigin = row.origin;
            reward.unlockItemSource = row.unlockSource;
            reward.rewardType = row.type;
            reward.upgradeType = row.upgrade;
            // Set for every row, but it shows only in the title of the trophy row, "goldskull".
            reward.trophyType = Trophy::goldSkull;
            reward.amount = 3;
            // Differs from the analytics ID on the next line, so the result tells which of the two
            // was used.
            reward.Uid = 9001;
            reward.quexAnalyticsSourceId = 42;
            reward.quexAnalyticsSourceMetaOrNull = "week";
            CapturedConsole console;
            const AnalyticsHelper::ItemAddedParameters added =
                AnalyticsHelper::ConvertRewardToItemAddedParameters(reward);
            // Names the origin in any failure below, as the rows share the same checks.
            SCOPED_TRACE(EnumName(row.origin));
            EXPECT_EQ(added.source, row.source);
            EXPECT_EQ(added.sourceId, row.sourceId);
            EXPECT_EQ(added.sourceMeta, row.meta);
            EXPECT_EQ(added.itemTitleId, row.title);
            EXPECT_EQ(added.itemType, row.item);
            // The balance is the saved amount as it stands: 250 coins with a reward of 3 give 250,
            // not 253. A reward has to be in the save before the conversion if its balance is to
            // include it.
            EXPECT_EQ(added.balanceAfter, row.balance);
            // The delta is the reward's amount in each row, even where the item has no type or
            // balance.
            EXPECT_EQ(added.delta, 3);
        }
    });
}

TEST(AnalyticsHelper, GivesTheBalanceOfAShopItem) {
    InFreshProcess([] {
        StartWithTexts();
        EXPECT_EQ(AnalyticsHelper::ItemTypeForIngameShopItemType(IngameShopItemType::fillercharactertokens),
                  ItemType::CharacterToken);
        EXPECT_EQ(AnalyticsHelper::ItemTypeForIngameShopItemType(IngameShopItemType::fillersupermysterybox),
                  ItemType::Gachabox);
        // A box is a known item with a balance of zero, which is not the same as the -1 for an
        // item that cannot be placed.
        EXPECT_EQ(AnalyticsHelper::GetItemBalanceForIngameShopItem(IngameShopItemType::fillersupermysterybox), 0);
        CapturedConsole console;
        // The cast makes a value that maps to no item. It must end in -1 here and in Undefined
        // below, rather than in the values of some other item.
        EXPECT_EQ(AnalyticsHelper::GetItemBalanceForIngameShopItem(static_cast<IngameShopItemType>(7)), -1);
        EXPECT_EQ(AnalyticsHelper::ItemTypeForIngameShopItemType(static_cast<IngameShopItemType>(7)),
                  ItemType::Undefined);
        EXPECT_EQ(AnalyticsHelper::ConvertFacebookRewardToItemType(FacebookRewardsInfo::FacebookRewardType::Coins),
                  ItemType::Coins);
    });
}

}  // namespace
}  // namespace zemlin

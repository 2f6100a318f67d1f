/*
 * Checks the fixed table of awards: its order, its lookup by id, and the texts, flags, tiers and
 * goals of chosen entries. The last test covers the one operation here that changes a saved
 * statistic, which rolls the weekend count back to a completed tier. The table is read without any
 * setup, whereas the rollback needs a scene, a device and an initialized save, in that order.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "meta/awards/AwardsData.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

int GoalOf(AwardId id, AwardTierType tier) {
    // Reads the first goal alone, which is enough for awards with a single goal per tier; at()
    // throws if the tier does not exist.
    return AwardsData::GetAwardStaticDataItem(static_cast<int>(id)).missionTiers.at(tier).listGoals.front()->goal;
}

TEST(AwardsData, ListsEveryAwardInTheOrderOfTheScreen) {
    const std::vector<AwardStaticData> list = AwardsData::GetAwardStaticDataList();
    ASSERT_EQ(list.size(), 28u);
    EXPECT_EQ(list.front().id, AwardId::WATCH_VIDEO_FOR_KEYS);
    EXPECT_EQ(list[22].id, AwardId::COMPLETE_DAILY_CHALLANGES_INROW);
    EXPECT_EQ(list[23].id, AwardId::OWN_X_CHARACTERS);
    EXPECT_EQ(list.back().id, AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB);
    // The list's position is not the id: OWN_X_CHARACTERS stands at index 23 but has id 3. The
    // lookup must therefore go by id, and 28 is the first id past the end.
    for (int id = 0; id < 28; ++id) {
        EXPECT_EQ(static_cast<int>(AwardsData::GetAwardStaticDataItem(id).id), id);
    }
    EXPECT_THROW(AwardsData::GetAwardStaticDataItem(28), ArgumentError);
}

TEST(AwardsData, GivesEachAwardItsTextsTiersAndFlags) {
    const AwardStaticData& characters = AwardsData::GetAwardStaticDataItem(3);
    EXPECT_EQ(characters.id, AwardId::OWN_X_CHARACTERS);
    // The number in a text key does not follow the id: id 3 uses the texts of AWARD_5, and id 21
    // below those of AWARD_22.
    EXPECT_EQ(characters.title, "AWARD_5_TITLE");
    EXPECT_EQ(characters.description, "AWARD_5_DESCRIPTION");
    const AwardStaticData& missions = AwardsData::GetAwardStaticDataItem(4);
    EXPECT_EQ(missions.title, "AWARD_4_TITLE");
    EXPECT_TRUE(missions.useStatOffset && missions.migrateToUseStatOffset);

    const AwardStaticData& friends = AwardsData::GetAwardStaticDataItem(2);
    EXPECT_TRUE(friends.useFacebook);
    EXPECT_FALSE(friends.useStatOffset);

    const AwardStaticData& jackpots = AwardsData::GetAwardStaticDataItem(21);
    EXPECT_EQ(jackpots.descriptionForOneItemGoal, "AWARD_22_DESCRIPTION_ONEITEM");
    EXPECT_EQ(GoalOf(AwardId::COLLECT_COINS_SINGLE_RUN, AwardTierType::Gold), 810);
    EXPECT_EQ(GoalOf(AwardId::COLLECT_COINS_SINGLE_RUN, AwardTierType::Diamond), 2012);

    const int keys[] = {3, 5, 8, 10};
    for (const AwardStaticData& award : AwardsData::awards()) {
        // An assertion rather than an expectation, because a fifth tier would make the loop below
        // read past the end of keys.
        ASSERT_EQ(award.missionTiers.size(), 4u) << EnumName(award.id);
        int tier = 0;
        // Tiers are visited in the map's order, so the rewards must come as 3, 5, 8 and 10.
        for (const auto& [type, data] : award.missionTiers) {
            EXPECT_EQ(data.reward, keys[tier++]) << EnumName(award.id);
        }
    }

    const AwardStaticData& trophies = AwardsData::GetAwardStaticDataItem(1);
    EXPECT_FALSE(trophies.hasDescription);
    const auto& goals = trophies.missionTiers.at(AwardTierType::Silver).listGoals;
    ASSERT_EQ(goals.size(), 4u);
    // The cast gives null unless the goal is tied to a statistic, so it is asserted before its
    // stat is read.
    const auto* first = dynamic_cast<const AwardStatGoal*>(goals.front().get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stat, Stat::GoldChainDollar);
    EXPECT_EQ(first->iconName, "icon_dollarchain");
    EXPECT_EQ(goals.back()->iconName, "icon_gemstone");
}

TEST(AwardsData, RollsTheWeekendAwardBackToTheTiersItHasCompleted) {
    const struct {
        int before;
        int after;
    } cases[] = {{0, 0}, {4, 0}, {5, 5}, {12, 5}, {13, 13}, {24, 13}, {25, 25}, {40, 40}};
    // A count falls to the highest threshold it has reached: 12 lies between 5 and 13 and becomes
    // 5, while 13 stays. Below 5 nothing is completed and the count returns to 0. A process per
    // case keeps one case's save and statistics out of the next.
    for (const auto& [before, after] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            SaveManager::Init();
            const Stat stat = Stat::VizudOvuvivoChallengesCompletedOneWeekend;
            StatTools::SetValue(stat, before);
            AwardsData::ResetVizudOvuvivoChallengeOneWeekend();
            EXPECT_EQ(StatTools::GetValue(stat), after) << before;
        });
    }
}

}  // namespace
}  // namespace zemlin

#include <gtest/gtest.h>

#include "cloud/CloudSaveConflictResolver.h"
#include "cloud/CloudSaveDecorator.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Element = CloudSaveComparisonElement;
using Recommendation = CloudSaveRecommendation;

/// A summary where every figure is 0 unless given.
CloudUserDataMap Summary(CloudUserDataMap figures) {
    return figures;
}

// No summary at all gives a copy without user data, which is not the same as an empty map. Name
// and revision are equal on both sides, so only the figures can tell the copies apart.
Shared<ICloudItem> CopyWith(const std::optional<CloudUserDataMap>& summary) {
    return MakeShared<CloudWorkingCopy::LocalItem>(CloudWorkingCopy::LocalItem::Fields{
        .name = "cloudA7",
        .revision = "15A89BDC600",
        .userData = summary ? Shared<ICloudUserData>(MakeShared<CloudUserData>(*summary)) : nullptr,
    });
}

class CloudSaveConflictResolverTest : public testing::Test {
protected:
    CloudSaveConflictResolverTest() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // The conflict stays in the fixture, so a second call replaces the first one's. With automatic
    // false the resolver must leave the choice open, whatever the figures say.
    Shared<CloudSaveConflictResolver> Resolve(const std::optional<CloudUserDataMap>& mine,
                                              const std::optional<CloudUserDataMap>& theirs, bool automatic = true) {
        conflict = MakeShared<CloudWorkingCopy::Conflict>(CopyWith(mine), CopyWith(theirs));
        return MakeShared<CloudSaveConflictResolver>(conflict, automatic);
    }

    TestScene scene;
    Shared<CloudWorkingCopy::Conflict> conflict;
};

TEST_F(CloudSaveConflictResolverTest, SettlesAloneOnlyWhenOneSideIsAtLeastAsGoodInEveryCount) {
    const struct {
        CloudUserDataMap mine;
        CloudUserDataMap theirs;
        CloudConflictResolution outcome;
    } cases[] = {
        {{}, {}, CloudConflictResolution::UsingTheirs},                                  // Equal: the cloud's.
        {{{"awards", "80"}}, {{"awards", "10"}}, CloudConflictResolution::UsingTheirs},  // The awards do not count.
        {{{"keys", "9"}, {"characters", "2"}}, {{"keys", "9"}}, CloudConflictResolution::UsingMine},
        {{{"keys", "30"}}, {{"characters", "2"}}, CloudConflictResolution::NotResolved},
        // Keys can be spent on what no figure counts: more keys alone is no proof of more progress.
        {{{"keys", "10"}}, {{"keys", "4"}}, CloudConflictResolution::NotResolved},
        {{{"keys", "4"}}, {{"keys", "10"}, {"awards", "3"}}, CloudConflictResolution::NotResolved},
        {{{"keys", "10"}, {"highscore", "5"}}, {{"keys", "4"}}, CloudConflictResolution::UsingMine},
        // A phone with no more than a new player's loses nothing to the cloud's copy.
        {{{"multiplier", "1"}, {"keys", "5"}, {"characters", "1"}},
         {{"multiplier", "1"}, {"keys", "9"}, {"characters", "1"}},
         CloudConflictResolution::UsingTheirs},
    };
    for (const auto& [mine, theirs, outcome] : cases) {
        // Set again for each case, because a resolver that settles clears it and would leave the
        // next case nothing to check.
        UserSave::SetCloudSaveEnabledByPeekRoutine(true);
        const auto resolver = Resolve(mine, theirs);
        EXPECT_EQ(resolver->resolution(), outcome) << resolver->localData().AsString();
        if (outcome != CloudConflictResolution::NotResolved) {
            EXPECT_FALSE(UserSave::cloudSaveEnabledByPeekRoutine()) << "The peek's switch-on is settled.";
        }
    }
    // Here the braces make empty optionals, so neither copy has a summary, whereas in the table
    // above they make empty maps.
    EXPECT_EQ(Resolve({}, {}, false)->resolution(), CloudConflictResolution::NotResolved) << "Not when told not to.";
}

TEST_F(CloudSaveConflictResolverTest, RecommendsTheSideThatTheWeightsFavourBeyondTwo) {
    // The weights show in the sums: a character counts 10, two upgrades 6, 60 keys 3. A difference
    // of exactly 2 recommends nobody, so 3 - 5 gives None and 3 - 8 gives Theirs.
    const struct {
        CloudUserDataMap mine;
        CloudUserDataMap theirs;
        Recommendation recommendation;
    } cases[] = {
        {{{"characters", "1"}}, {{"upgrades", "2"}}, Recommendation::Mine},  // 10 - 6.
        {{}, {{"highscore", "100000"}}, Recommendation::None},               // Exactly -2.
        {{}, {{"highscore", "100001"}}, Recommendation::Theirs},
        {{{"keys", "60"}}, {{"outfits", "1"}}, Recommendation::None},  // 3 - 5.
        {{{"keys", "60"}}, {{"board", "1"}}, Recommendation::Theirs},  // 3 - 8.
    };
    for (const auto& [mine, theirs, recommendation] : cases) {
        const auto resolver = Resolve(mine, theirs, false);
        EXPECT_EQ(resolver->recommendation(), recommendation) << resolver->recommendationEvaluation();
    }
}

TEST_F(CloudSaveConflictResolverTest, ComparesNineRowsCountingTheStartingBoard) {
    // The phone's copy has no summary, so its values in the rows are the resolver's defaults.
    const auto resolver = Resolve(std::nullopt, Summary({{"Highscore", "123456789"}, {"multiplier", "4"}}), false);
    const std::vector<CloudSaveComparisonRow> rows = resolver->GetComparisonRows();
    // Stops the test on a wrong count, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].id, Element::Multiplier);
    EXPECT_TRUE(rows[0].isOnlineImprovement);
    // As a float this score would become 123,456,792, so the row and its formatting must both keep
    // more precision.
    EXPECT_EQ(rows[1].onlineValue, 123456789) << "Keys read without regard to case.";
    // A single-precision float holds whole numbers exactly only up to 16,777,216.
    EXPECT_EQ(CloudSaveDecorator::FormatValue(rows[1].id, rows[1].onlineValue), "123,456,789");
    EXPECT_EQ(rows[6].id, Element::Boards);
    // Neither copy mentions boards, yet the phone's side shows 1. With the starting board counted
    // on both sides the row is a tie, and neither is marked as better.
    EXPECT_EQ(rows[6].localValue, 1);
    EXPECT_FALSE(rows[6].isLocalImprovement || rows[6].isOnlineImprovement);
    EXPECT_EQ(resolver->lastModifiedMine(), DateTime::Min());
}

TEST_F(CloudSaveConflictResolverTest, ASummaryThatIsNoNumberFailsTheResolver) {
    // Nothing is called on the resolver, so the exception has to come while it is being built.
    EXPECT_THROW(Resolve(Summary({{"keys", "many"}}), {}), FormatError);
}

TEST(CloudSaveDecorator, ShowsCountsAsTheComparisonPopupsExpect) {
    DeviceStandIn::Install();
    // Zero keys show as a dash but a zero highscore as 0, and 12.6 is rounded up to 13. A row that
    // is no count, such as the device's, gives an empty text.
    const struct {
        Element element;
        float value;
        const char* text;
    } cases[] = {
        {Element::Keys, 0, "-"},        {Element::Highscore, 0, "0"},          {Element::Awards, 12.6f, "13 %"},
        {Element::Multiplier, 5, "x5"}, {Element::Highscore, 12345, "12,345"}, {Element::DeviceSource, 3, ""},
    };
    for (const auto& [element, value, text] : cases) {
        EXPECT_EQ(CloudSaveDecorator::FormatValue(element, value), text) << EnumName(element);
    }
    EXPECT_EQ(CloudSaveDecorator::FormatValueWithTitle(Element::LastModifiedTime, 3), "");
    EXPECT_EQ(CloudSaveDecorator::GetIconName(Element::Outfits), "ic_character_skins");
    EXPECT_EQ(CloudSaveDecorator::GetIconName(Element::DeviceSource), "");
    // The earliest date stands for no known date, the value that the resolver gives above for a
    // copy without a summary.
    EXPECT_EQ(CloudSaveDecorator::FormatDateTime(DateTime::Min()), "-");
}

}  // namespace
}  // namespace zemlin

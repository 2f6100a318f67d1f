/*
 * Settings text is turned into ad waterfalls here, and the tests check how they are read, ordered
 * and walked. A test builds an AdsWorld with the settings it needs, lets an AdSettingsProvider
 * read them, and runs AbstractAdProvider::MapAdProviders before it takes a waterfall from those
 * settings. A PriorityList then holds the entries that qualify for one cache slot and moves on by
 * failure, by time limit or on request. Tests that need a world run inside InFreshProcess, since
 * the provider mapping, the save and the clock are all reached through statics. Time limits are
 * crossed by setting WallClock, not by waiting.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "ads/AdLocations.h"
#include "ads/InterstitialStats.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSettingsProvider.h"
#include "ads/system/PriorityList.h"
#include "analytics/Flurry.h"
#include "save/facades/AdsSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// Reduces the entries to their tiers in the order given, so that one comparison checks both which
// entries are present and how they are sorted.
std::vector<std::string> TiersOf(const std::vector<AdProviderInfo>& entries) {
    std::vector<std::string> tiers;
    for (const AdProviderInfo& entry : entries) {
        tiers.push_back(entry.providerTier);
    }
    return tiers;
}

// Pins the order of the catalogues as well as their size: the undetermined place stands at the
// front, and slots are looked up by position, so an entry that is added or moved has to be matched
// here.
TEST(AdCatalogues, HoldEveryPlaceInOrderAndGiveEachCacheIdPositionItsSlot) {
    EXPECT_EQ(AdLocations::adLocations().size(), 23U);
    EXPECT_EQ(AdLocations::adLocations().front(), &AdLocations::UNDETERMINED_LOCATION);
    EXPECT_EQ(AdLocations::adLocations().back(), &AdLocations::WELCOME_BACK_VIDEOS);
    // The projection is a member pointer, which also works on the pointers this catalogue holds.
    // Twenty of the 23 places being videos leaves three of another type.
    EXPECT_EQ(std::ranges::count(AdLocations::adLocations(), AdType::Video, &AdLocationInfo::adType), 20);
    EXPECT_EQ(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS.id, "double_coins_videos");
    ASSERT_EQ(AdCacheSlots::adCacheSlots().size(), 4U);
    EXPECT_EQ(AdCacheSlots::adCacheSlots()[3]->id, "home_interstitials");
    // A slot and a place are objects of different types, so their addresses are compared as void
    // pointers.
    EXPECT_NE(static_cast<const void*>(&AdCacheSlots::POOL1_INTERSTITIALS),
              static_cast<const void*>(&AdLocations::HOME_INTERSTITIALS));
    // The index counts within one ad type, not across the catalogue: video 1 is the second pool,
    // but interstitial 1 is already past the end. An index past the end gives the undetermined
    // slot and not an error.
    const struct {
        AdType type;
        int index;
        const AdCacheSlotInfo* slot;
    } positions[] = {
        {AdType::Video, 0, &AdCacheSlots::POOL1_VIDEOS},
        {AdType::Video, 1, &AdCacheSlots::POOL2_VIDEOS},
        {AdType::Video, 2, &AdCacheSlots::UNDETERMINED_SLOT},
        {AdType::Interstitial, 0, &AdCacheSlots::POOL1_INTERSTITIALS},
        {AdType::Interstitial, 1, &AdCacheSlots::UNDETERMINED_SLOT},
    };
    for (const auto& [type, index, slot] : positions) {
        EXPECT_EQ(&AdCacheSlots::GetCacheSlotForIndex(type, index), slot) << EnumName(type) << " " << index;
    }
}

// Both keys sort upwards. Priority 0 puts b first in spite of its weight of 80; a and c share
// priority 1, so the lighter c (20) comes before a (50).
TEST(AdProviderInfo, SortsByPriorityThenWeightAndTakesOneTierForEqual) {
    const AdProviderInfo a{.weight = 50, .priority = 1, .providerTier = "a"};
    const AdProviderInfo b{.weight = 80, .priority = 0, .providerTier = "b"};
    const AdProviderInfo c{.weight = 20, .priority = 1, .providerTier = "c"};
    std::vector<AdProviderInfo> entries{a, b, c};
    std::ranges::sort(entries, [](const auto& left, const auto& right) { return left.CompareTo(&right) < 0; });
    EXPECT_EQ(TiersOf(entries), (std::vector<std::string>{"b", "c", "a"}));
    // A null counts as smaller than an entry, so the result is positive.
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&a), 0);
}

// An entry of a list survives if it parses as tier:priority_weight and its tier has a cache id at
// the slot's position. Position 0 of a semicolon list belongs to the first video pool and position
// 1 to the second, so c1;c2 gives c1 to POOL1_VIDEOS and c2 to POOL2_VIDEOS.
TEST(AdSettingsProvider, BuildsWaterfallsFromTheEntriesThatHaveACacheIdForTheSlot) {
    InFreshProcess([] {
        AdsWorld world(
            "[pool1_videos_list] supersonic_default:0_100,adcolony_a:1,adcolony_b:x_5,vungle_only1:2_10,"
            "tapjoy_x:3_1, supersonic_default:4_4\n"
            "[default_video_list] adcolony_a:0_7\n"
            "[supersonic_video_cache_ids] supersonic_default:v1;v2\n"
            "[adcolony_video_cache_ids] adcolony_a:c1;c2,adcolony_b:b1;b2\n"
            "[vungle_video_cache_ids] vungle_only1:w1\n"
            "[tapjoy_video_cache_ids] tapjoy_x:t1;t2\n",
            false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        const std::vector<AdProviderInfo> pool1 =
            settings.GetPriorityList("pool1_videos_list", AdType::Video, AdCacheSlots::POOL1_VIDEOS);
        EXPECT_EQ(TiersOf(pool1), (std::vector<std::string>{"supersonic_default", "vungle_only1", "tapjoy_x"}))
            << "no weight, a priority that is no number, and a blank before the tier are skipped";
        EXPECT_EQ(pool1[1].priority, 2);
        EXPECT_EQ(pool1[1].weight, 10);
        // The settings hold no pool2_videos_list, so the default list is read, while the cache ids
        // are still checked for the slot passed in: adcolony_a qualifies through c2.
        const std::vector<AdProviderInfo> pool2 =
            settings.GetPriorityList("pool2_videos_list", AdType::Video, AdCacheSlots::POOL2_VIDEOS);
        EXPECT_EQ(TiersOf(pool2), (std::vector<std::string>{"adcolony_a"})) << "the default list, for want of its own";
        EXPECT_EQ(settings.GetCacheID("adcolony_b", AdCacheSlots::POOL2_VIDEOS), "b2");
        // This tier lists a single id, so the second pool finds nothing for it and gets an empty
        // id.
        EXPECT_EQ(settings.GetCacheID("vungle_only1", AdCacheSlots::POOL2_VIDEOS), "");
        const SlotCacheIDLists colony = settings.GetAllCacheIDsForProvider("adcolony", AdType::Video);
        EXPECT_EQ(colony.at(&AdCacheSlots::POOL1_VIDEOS), (std::vector<std::string>{"c1", "b1"}));
        // Zones are grouped by slot and not by tier: the first ids of both tiers come before the
        // second ids.
        EXPECT_EQ(settings.GetConfigurationForProvider("adcolony").zoneIDs,
                  (std::vector<std::string>{"c1", "b1", "c2", "b2"}));
    });
}

// The two defaults are opposite: a place without a setting is off, a slot without one is on. The
// undetermined slot is the exception and stays off with no setting at all.
TEST(AdSettingsProvider, KeepsLocationsOffAndSlotsOnUntilTheSettingsSayOtherwise) {
    InFreshProcess([] {
        AdsWorld world("[ad_location_revival_videos_enabled] true\n[ad_cache_slot_pool2_videos_enabled] false\n",
                       false);
        AdSettingsProvider settings;
        EXPECT_TRUE(settings.GetAvailabilityForLocation("revival_videos"));
        EXPECT_FALSE(settings.GetAvailabilityForLocation("home_videos"));
        EXPECT_TRUE(settings.GetAvailabilityForCacheSlot("pool1_videos"));
        EXPECT_FALSE(settings.GetAvailabilityForCacheSlot("pool2_videos"));
        EXPECT_FALSE(settings.GetAvailabilityForCacheSlot("undetermined"));
        // Neither value is in the settings above, so these are the defaults: ten seconds and one
        // failure.
        EXPECT_EQ(settings.GetCacheTimeoutLimit("vungle", AdType::Video), Duration::Seconds(10));
        EXPECT_EQ(settings.GetFailCountTolerance("vungle", AdType::Video), 1);
    });
}

// The first request adds the grace period to the install date and saves the sum. Later requests
// return the saved time, so a changed grace period cannot move it.
TEST(AdSettingsProvider, FixesTheFirstInterstitialTimeOnceFromTheInstallDate) {
    InFreshProcess([] {
        AdsWorld world("[ads_grace_period] 100\n", false);
        AdSettingsProvider settings;
        const DateTime installed = UserSave::firstInstallDate();
        EXPECT_EQ(settings.GetScheduledFirstInterstitialShowTime(), installed + Duration::Seconds(100));
        // Had the time been worked out anew, the next call would give the install date plus 5000
        // seconds.
        world.server->Publish("[ads_grace_period] 5000\n");
        EXPECT_EQ(settings.GetScheduledFirstInterstitialShowTime(), installed + Duration::Seconds(100));
        EXPECT_EQ(AdsSave::scheduledFirstInterstitialShowTime(), installed + Duration::Seconds(100));
    });
}

// Support is worked out for each ad type on its own: supersonic has an interstitial id but no
// video id. Each order of asking gets its own process, so that nothing remembered from one order
// can decide the other.
TEST(AbstractAdProvider, ServesOnlyTheTypesThatHaveCacheIdsWhicheverItIsAskedAboutFirst) {
    for (const bool videoFirst : {true, false}) {
        InFreshProcess([&] {
            AdsWorld world("[supersonic_interstitial_cache_ids] supersonic_default:i1\n", false);
            AdSettingsProvider settings;
            AbstractAdProvider::MapAdProviders(settings);
            const auto supports = [](AdType type) {
                return AbstractAdProvider::IsProviderSupportedOnPlatform("supersonic", type);
            };
            if (videoFirst) {
                EXPECT_FALSE(supports(AdType::Video));
                EXPECT_TRUE(supports(AdType::Interstitial));
            } else {
                EXPECT_TRUE(supports(AdType::Interstitial));
                EXPECT_FALSE(supports(AdType::Video));
            }
            // Both types are asked again, to show that the answer for one has not replaced the
            // answer for the other.
            EXPECT_FALSE(supports(AdType::Video)) << "video asked first: " << videoFirst;
            EXPECT_TRUE(supports(AdType::Interstitial)) << "video asked first: " << videoFirst;
        });
    }
}

// An hour counts from 1 and not from 0, so four shows bring it to the default cap of 5 and the
// fifth is refused.
TEST(InterstitialStats, RestartsEachNewHourAtOneAndStopsAtTheCap) {
    InFreshProcess([] {
        AdsWorld world("", false);
        AdSettingsProvider settings;
        InterstitialStats stats;
        int admitted = 0;
        // The bound of 10 ends the loop if the limit is never reached, so that a fault shows as a
        // wrong count and not as a hang.
        while (!stats.ReachedLimit(settings) && admitted < 10) {
            stats.IncrementShowCount();
            ++admitted;
        }
        EXPECT_EQ(admitted, 4) << "with the default cap of 5";
        EXPECT_TRUE(stats.hasSeenFirstInterstitial);
        // The counts are plain fields, so the limit has to be asked before they are read: that
        // call notices the new hour and sets the hourly count back to 1. The daily count is not
        // reset with it.
        WallClock::Set(CDateTime::UtcNow() + Duration::Hours(1));
        EXPECT_FALSE(stats.ReachedHourlyLimit(settings));
        EXPECT_EQ(stats.seenThisHour, 1);
        EXPECT_EQ(stats.seenThisDay, 5) << "the day goes on counting";
    });
}

// The question also stores the version it is given, so asking twice with the same one answers true
// and then false. A list not seen before counts as changed, and "notset" is compared and stored
// like any other version.
TEST(InterstitialStats, NoticesAWaterfallVersionThatChanged) {
    InterstitialStats stats;
    EXPECT_TRUE(stats.HasVersionChangedForList("pool1_videos_list", "3"));
    EXPECT_FALSE(stats.HasVersionChangedForList("pool1_videos_list", "3"));
    EXPECT_TRUE(stats.HasVersionChangedForList("pool1_videos_list", "notset"));
    EXPECT_EQ(stats.listVersionForID.at("pool1_videos_list"), "notset");
}

// Both tiers have cache ids for both pools, yet neither gets in, because a tier must also belong
// to a known network.
TEST(PriorityList, LeavesOutTiersOfNetworksItDoesNotKnow) {
    InFreshProcess([] {
        AdsWorld world("[default_video_list] t1_a:0_50,t2_a:0_50\n[supersonic_video_cache_ids] t1_a:a;b,t2_a:c;d\n",
                       false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        // The tiers above name no network, so none qualifies.
        PriorityList list("default_video_list", AdType::Video, settings, AdCacheSlots::POOL1_VIDEOS);
        EXPECT_FALSE(list.hasProviders());
        // Moving on in an empty list must be harmless and leave no current provider.
        list.ChangeToNextProvider();
        EXPECT_FALSE(list.currentProvider());
    });
}

// Two entries share level 0 with equal weights and one stands alone on level 1. Each failure moves
// on by one entry: through the rest of level 0, then to level 1, then back to the top.
TEST(PriorityList, WalksTheLevelsOfAWaterfall) {
    InFreshProcess([] {
        AdsWorld world(
            "[default_video_list] supersonic_1:0_50,supersonic_2:0_50,adcolony_3:1_100\n"
            "[supersonic_video_cache_ids] supersonic_1:a;b,supersonic_2:c;d\n"
            "[adcolony_video_cache_ids] adcolony_3:e;f\n",
            false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        PriorityList list("default_video_list", AdType::Video, settings, AdCacheSlots::POOL1_VIDEOS);
        int changes = 0;
        int wraps = 0;
        list.changedProvider.Add(Unowned([&] { ++changes; }));
        list.resetToTop.Add(Unowned([&] { ++wraps; }));
        // A new list has no current entry; this call makes the first choice and raises
        // changedProvider.
        list.CheckIfProviderExpired();
        const std::string first = list.currentProviderTier();
        // With weights of 50 and 50 the draw may go either way, so the test accepts both and
        // remembers which one came.
        EXPECT_TRUE(first == "supersonic_1" || first == "supersonic_2") << first;
        EXPECT_EQ(wraps, 0) << "the first choice is no return to the top";
        EXPECT_FALSE(list.reachedLastProvider());
        // The result is true because this failure used up the entry's tolerance and the list moved
        // on.
        EXPECT_TRUE(list.IncrementNumberOfFails());
        EXPECT_NE(list.currentProviderTier(), first);
        EXPECT_TRUE(list.currentProviderTier().starts_with("supersonic"));
        list.IncrementNumberOfFails();
        EXPECT_EQ(list.currentProviderTier(), "adcolony_3");
        EXPECT_TRUE(list.reachedLastProvider());
        // Nothing lies below adcolony_3, so the list wraps to level 0 and raises resetToTop for
        // the first time.
        list.IncrementNumberOfFails();
        EXPECT_TRUE(list.currentProviderTier().starts_with("supersonic"));
        EXPECT_EQ(wraps, 1);
        EXPECT_TRUE(list.wrapped);
        // One change for the first choice and one for each of the three failures.
        EXPECT_EQ(changes, 4);
    });
}

// The draw r is a share of the summed weights. With 30 and 10 the sum is 40: 0.5 lands at 20,
// inside heavy's 30, while 0.8 lands at 32 and falls to light.
TEST(PriorityList, DrawsByWeightAndKeepsTheEntryWhenAllWeightsAreNought) {
    InFreshProcess([] {
        AdsWorld world("", false);
        AdSettingsProvider settings;
        PriorityList list("none", AdType::Video, settings, AdCacheSlots::POOL1_VIDEOS);
        const AdProviderInfo heavy{.weight = 30, .providerTier = "heavy"};
        const AdProviderInfo light{.weight = 10, .providerTier = "light"};
        // The draw of 0 comes last on purpose: it leaves "heavy" as the current entry, which the
        // check on zero weights relies on.
        const struct {
            float r;
            const char* chosen;
        } draws[] = {{0.5f, "heavy"}, {0.8f, "light"}, {0.0f, "heavy"}};
        for (const auto& [r, chosen] : draws) {
            list.ChooseProvider({heavy, light}, r);
            EXPECT_EQ(list.currentProviderTier(), chosen) << r;
        }
        int changes = 0;
        list.changedProvider.Add(Unowned([&] { ++changes; }));
        // With no weight to draw from, neither x nor y is taken and the earlier entry stays, but
        // changedProvider is raised all the same.
        list.ChooseProvider({{.weight = 0, .providerTier = "x"}, {.weight = 0, .providerTier = "y"}}, 0.5f);
        EXPECT_EQ(list.currentProviderTier(), "heavy");
        EXPECT_EQ(changes, 1);
    });
}

// The limit of 60 seconds runs from the moment an entry is chosen. A check made before it is up
// neither moves the list nor restarts the time.
TEST(PriorityList, ReturnsToTheTopWhenAnEntryOutstaysItsTimeLimit) {
    InFreshProcess([] {
        AdsWorld world(
            "[default_video_list] supersonic_1:0_100,adcolony_3:1_100\n"
            "[supersonic_video_cache_ids] supersonic_1:a;b\n"
            "[adcolony_video_cache_ids] adcolony_3:e;f\n"
            "[lock_on_time_limit_video] 60\n",
            false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        PriorityList list("default_video_list", AdType::Video, settings, AdCacheSlots::POOL1_VIDEOS);
        list.CheckIfProviderExpired();
        list.ChangeToNextProvider();
        ASSERT_EQ(list.currentProviderTier(), "adcolony_3");
        WallClock::Set(CDateTime::UtcNow() + Duration::Seconds(30));
        list.CheckIfProviderExpired();
        EXPECT_EQ(list.currentProviderTier(), "adcolony_3");
        // The clock already stands 30 seconds ahead, so this makes 61 in all, just over the limit.
        WallClock::Set(CDateTime::UtcNow() + Duration::Seconds(31));
        list.CheckIfProviderExpired();
        EXPECT_EQ(list.currentProviderTier(), "supersonic_1");
    });
}

}  // namespace
}  // namespace zemlin

/*
 * Checks the exact analytics events that the ad loggers write. One logger follows buttons and the
 * ad on screen and remembers why no ad came or how the last one ended; the other times caching and
 * counts how often a waterfall wraps. The tests call the loggers' methods by hand in the order an
 * ad system would, without loading or showing an ad, and compare names and parameters as text. The
 * Analytics fixture starts the session and collects the events, and the order of the collected
 * lines matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../analytics/FlurryCalls.h"
#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/logging/AdEventLogger.h"
#include "ads/logging/AdSystemEventLogger.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSettingsProvider.h"
#include "ads/system/AdSystemLog.h"
#include "analytics/Flurry.h"
#include "engine/app/Frame.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/application/ApplicationState.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The id of this slot appears in expected parameters, as in "pool1_videos_supersonic_default
// Result".
const AdCacheSlotInfo POOL1_VIDEOS{"pool1_videos", AdType::Video};
constexpr char TIER[] = "supersonic_default";

/// The analytics service on a phone, recording what reaches it.
struct Analytics {
    // Both members exist before this body runs, so the folder is there to be set and the recorder
    // is listening when the session starts. The last line throws away what the start itself sent,
    // which leaves a test with its own events.
    Analytics() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        Flurry::StartSession("KEY");
        calls.Take();
    }

    /// Each event since the last call, as its name and its parameters.
    std::vector<std::string> Events() {
        std::vector<std::string> sent;
        for (const struct Sent& call : calls.Take()) {
            sent.push_back(call.name + " " + call.parameters);
        }
        return sent;
    }

    // Declared before the recorder and so destroyed after it.
    const ScratchFolder data;
    FlurryCalls calls;
};

using Lines = std::vector<std::string>;

TEST(AdTrackingSystemLogger, ButtonsTellWhyNoVideoCameOnceTheAdSystemListens) {
    InFreshProcess([] {
        Analytics analytics;
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, false);
        EXPECT_EQ(analytics.Events(), Lines{}) << "Before the ad system, nobody knows why.";

        // With this logger in place, attempts are reported, and a failed one gives the last reason
        // the logger heard: a timeout makes it NoFillCacheTimeout, a wrapped list
        // NoFillEndOfWaterfall. The wrap itself sends no line of its own.
        const auto logger = MakeShared<AdSystemEventLogger>();
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, true);
        logger->CachingTimedOut(AdType::Video, "supersonic", TIER, POOL1_VIDEOS);
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, false);
        logger->PriorityListWrapped("video_waterfall");
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, false);
        // A cached ad clears the remembered reason, so the next failed attempt says plain NoFill.
        // The true passed here turns up as AlreadyCached.
        logger->CachedAd(AdType::Video, "supersonic", TIER, POOL1_VIDEOS, true);
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, false);
        // Offline, the waterfall names no next tier.
        EXPECT_EQ(analytics.Events(),
                  (Lines{
                      R"(vid_earn_coins_videos;Attempt to show button {"Outcome":";Fill"})",
                      R"(vid_AttemptToCacheResult {"Outcome":"supersonic_default;Timedout"})",
                      R"(vid_earn_coins_videos;Attempt to show button {"Outcome":";NoFillCacheTimeout"})",
                      R"(vid_earn_coins_videos;Attempt to show button {"Outcome":";NoFillEndOfWaterfall"})",
                      R"(vid_AttemptToCacheResult {"Outcome":"supersonic_default;AlreadyCached"})",
                      R"(vid_earn_coins_videos;Attempt to show button {"Outcome":";NoFill"})",
                  }));
    });
}

TEST(AdTrackingSystemLogger, NamesAButtonsTapAfterItsLocation) {
    InFreshProcess([] {
        Analytics analytics;
        AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::HOME_VIDEOS);
        // The ad type picks the prefix, int_ here and vid_ for videos, and the tier and the
        // outcome are joined by a semicolon.
        AdTrackingSystemLogger::LogFlow(AdType::Interstitial, "home_interstitials", TIER, "Attempt to show ad", "X");
        EXPECT_EQ(analytics.Events(),
                  (Lines{R"(home_videos_generic {"":"Click"})",
                         R"(int_home_interstitials;Attempt to show ad {"Outcome":"supersonic_default;X"})"}));
    });
}

TEST(AdSystemEventLogger, SaysHowAnAdOnScreenEnded) {
    // A recorded click wins even where the network is said not to report clicks, as in the third
    // row. Without one, reportsClicks decides between Closed and NoClickInfo. Finished or Early is
    // said of videos alone.
    const struct {
        AdType type;
        bool finished;
        bool clicked;
        bool reportsClicks;
        const char* result;
    } cases[] = {
        {AdType::Video, true, false, true, "VideoFinishedClosed"},
        {AdType::Video, false, false, false, "VideoEarlyNoClickInfo"},
        {AdType::Video, true, true, false, "VideoFinishedClicked"},
        {AdType::Interstitial, false, true, false, "InterstitialClicked"},
        {AdType::Interstitial, false, false, true, "InterstitialClosed"},
    };
    for (const auto& row : cases) {
        // A new logger for each row, so that a click or a finished video from the row before
        // cannot colour the result.
        AdSystemEventLogger logger;
        logger.ShowedAd(row.type, "supersonic", TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        if (row.finished) {
            logger.FinishedWatchingVideo("supersonic", TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        }
        if (row.clicked) {
            logger.ClickedAd(row.type, "supersonic", TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        }
        EXPECT_EQ(logger.ShownResult(row.type, row.reportsClicks), row.result);
    }
}

TEST(AdSystemEventLogger, ReportsTheEndOfAnAdAndForgetsIt) {
    InFreshProcess([] {
        Analytics analytics;
        AdSystemEventLogger logger;
        logger.ShowedAd(AdType::Video, "vungle", TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        // Dismissed with neither a finish nor a click before it, so the result is an early end;
        // with no word that the network reports clicks, it claims no more than that.
        logger.DismissedAd(AdType::Video, "vungle", TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        EXPECT_EQ(
            analytics.Events(),
            (Lines{R"(vid_home_videos;Attempt to show ad {"Outcome":"supersonic_default;ShowedAd"})",
                   R"(vid_home_videos;Result of ad shown {"Outcome":"supersonic_default;VideoEarlyNoClickInfo"})"}));
        // Without this reset the next ad would inherit the state or the click of this one.
        EXPECT_EQ(logger.adState, AdSystemEventLogger::AdState::NotShown);
        EXPECT_FALSE(logger.clicked);
    });
}

/// A network that reports clicks on its videos, and on nothing else.
class ClickReportingProvider : public AbstractAdProvider {
public:
    std::string id() const override { return "clicker"; }
    bool supportsMulticaching() const override { return false; }
    // An interstitial from this same network therefore counts as one whose clicks are not
    // reported.
    std::vector<AdType> adTypesWithClickCallbackSupport() const override { return {AdType::Video}; }

protected:
    // Does nothing, so no platform is turned down.
    void CheckPlatformSupport(const AdProviderConfiguration&) override {}
};

TEST(AdSystemEventLogger, SaysAnUnclickedAdWasClosedOnlyWhereItsNetworkReportsClicks) {
    InFreshProcess([] {
        Analytics analytics;
        SaveManager::Init();
        Configuration::Set("ads.simulatedProvider", "false");
        // Registered before the mapping below, which turns registered classes into networks that
        // can be found by their id.
        AbstractAdProvider::RegisterProviderClass([] { return MakeShared<ClickReportingProvider>(); });
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        AdSystemLog::isRunningTests = true;  // The unknown network is logged as an error.
        AdSystemEventLogger logger;
        // One show for each answer to the question of click reports: yes for this type, no for
        // this type, and a network that nobody registered.
        const struct {
            AdType type;
            const char* provider;
        } shows[] = {{AdType::Video, "clicker"}, {AdType::Interstitial, "clicker"}, {AdType::Video, "nobody"}};
        for (const auto& [type, provider] : shows) {
            logger.ShowedAd(type, provider, TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
            logger.DismissedAd(type, provider, TIER, POOL1_VIDEOS, AdLocations::HOME_VIDEOS);
        }
        Lines results;
        for (const std::string& line : analytics.Events()) {
            // Showing an ad writes an event too, so the lines about results are picked out first.
            if (line.find("Result of ad shown") != std::string::npos) {
                // Keeps what follows the last semicolon. That tail still has the closing quote and
                // brace of the parameters, which is why the expected texts end with them.
                results.push_back(line.substr(line.rfind(';') + 1));
            }
        }
        EXPECT_EQ(results,
                  (Lines{R"(VideoEarlyClosed"})", R"(InterstitialNoClickInfo"})", R"(VideoEarlyNoClickInfo"})"}));
    });
}

TEST(AdEventLogger, TimesCachingWithoutTheTimeSpentAway) {
    InFreshProcess([] {
        Analytics analytics;
        TestScene scene;
        // The clock is moved by hand: 1 second of loading, 60 seconds paused, then 1.5 seconds
        // more. Of the 62.5 seconds between start and timeout, 2.5 must be reported.
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        const auto logger = MakeShared<AdEventLogger>();
        logger->StartedCachingAd(AdType::Video, "supersonic", TIER, POOL1_VIDEOS);
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 1, DateKind::Utc));
        // The clock is set before each switch of the pause, because the time away is measured from
        // the clock as it stands at the switch.
        Frame::SetPaused(true);
        WallClock::Set(DateTime(2026, 6, 15, 10, 1, 1, DateKind::Utc));
        Frame::SetPaused(false);
        WallClock::Set(DateTime(2026, 6, 15, 10, 1, 2, DateKind::Utc) + Duration::Milliseconds(500));
        logger->CachingTimedOut(AdType::Video, "supersonic", TIER, POOL1_VIDEOS);
        // The request already ended with the timeout, so this late success adds no event: both
        // expected lines come from the call before.
        logger->CachedAd(AdType::Video, "supersonic", TIER, POOL1_VIDEOS, true);
        EXPECT_EQ(
            analytics.Events(),
            (Lines{
                R"(AdSystem2.0_Ads Caching Time {"supersonic_defaultVideoTimeout Time":"2.5"})",
                R"(AdSystem2.0_VideoAds Cache Request Ended {"pool1_videos_supersonic_default Result":"Timedout"})"}));
    });
}

TEST(AdEventLogger, CountsEachWaterfallsWrapsUpToTwenty) {
    InFreshProcess([] {
        Analytics analytics;
        AdEventLogger logger;
        // Two wraps beyond twenty, to show that the text stops counting while the events go on: 22
        // here and 1 for the other waterfall make 23.
        for (int wrap = 0; wrap < 22; ++wrap) {
            logger.PriorityListWrapped("video_default");
        }
        logger.PriorityListWrapped("interstitial_default");
        const Lines sent = analytics.Events();
        ASSERT_EQ(sent.size(), 23u);
        // Index 19 is the twentieth wrap, the last with a number of its own; the next two share
        // one text.
        EXPECT_EQ(sent[19], R"(AdSystem2.0_End of waterfall {"video_default_20":"Integer"})");
        EXPECT_EQ(sent[20], R"(AdSystem2.0_End of waterfall {"video_default_Above 20":"Integer"})");
        EXPECT_EQ(sent[21], sent[20]);
        // The second waterfall starts at 1, untouched by the 22 wraps of the first.
        EXPECT_EQ(sent[22], R"(AdSystem2.0_End of waterfall {"interstitial_default_1":"Integer"})");
    });
}

TEST(AdEventLogger, RoundsToHalfSecondsAndTiesToTheEvenHalf) {
    // The value is rounded as a number of halves: 2.74 is 5.48 halves and becomes 5, thus 2.5,
    // while 2.76 is 5.52 and becomes 6, thus 3. On a tie the even number of halves wins: 0.25 is
    // 0.5 halves and goes down to 0, 0.75 is 1.5 and goes up to 2, thus 1.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{2.5, "2.5"}, {3, "3"},    {0.5, "0.5"},   {2.74, "2.5"}, {2.76, "3"},
                 {0.25, "0"},  {0.75, "1"}, {-0.5, "-0.5"}, {-2.5, "-2.5"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(AdEventLogger::HalfSeconds(Duration::Seconds(seconds)), text) << seconds;
    }
}

}  // namespace
}  // namespace zemlin

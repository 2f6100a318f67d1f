/*
 * Checks the Facebook ads at two levels: the provider that reports to the ad system, and the
 * static FacebookNativeAds that talks to the phone's plug-in. The provider tests cache and show
 * ads by slot and placement, then compare the lines that world.record has collected. Where the
 * order of answers matters, Mute silences the plug-in's methods and the test sends the callbacks
 * to RECEIVER itself. The FacebookNativeAds tests watch the native calls and the static events
 * instead. Those events and the platform facts are shared by the whole process, so each case runs
 * in a fresh one.
 */
#include <gtest/gtest.h>

#include "NetworkWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/facebook/FacebookNativeAds.h"
#include "ads/networks/facebook/FacebookNativeAdsAndroid.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// The ids are used by slot below: fbv1 goes with POOL1, fbv2 with POOL2 and fbi with HOME.
constexpr const char* SETTINGS =
    "[facebook_video_cache_ids] facebook_default:fbv1;fbv2\n"
    "[facebook_interstitial_cache_ids] facebook_default:fbi\n";
constexpr const char* TIER = "facebook_default";
constexpr const char* RECEIVER = FacebookNativeAdsAndroid::CALLBACK_RECEIVER_NAME;

const AdCacheSlotInfo& POOL1 = AdCacheSlots::POOL1_VIDEOS;
const AdCacheSlotInfo& POOL2 = AdCacheSlots::POOL2_VIDEOS;
const AdCacheSlotInfo& HOME = AdCacheSlots::POOL1_INTERSTITIALS;

// A muted method no longer brings an answer of its own, so the callbacks a test sends are the ones
// that count.
void Mute(std::initializer_list<const char*> methods) {
    NetworkWorld::Mute(FacebookNativeAdsAndroid::NATIVE_CLASS, methods);
}

TEST(FacebookAdProvider, ShowsANativeAdAsAnInterstitialAndAVideoThatPaysOut) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("facebook");
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Interstitial, HOME, TIER, "fbi");
        // The step delivers the plug-in's answer to the load. ShowAd needs it, since the ad counts
        // as cached only from then on.
        world.Step();
        ASSERT_TRUE(provider->ShowAd(AdType::Interstitial, HOME, AdLocations::HOME_INTERSTITIALS, "fbi"));
        world.Watch();
        world.Cache(*provider, AdType::Video, POOL1, TIER, "fbv1");
        world.Step();
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "fbv1"));
        world.Watch();
        // A line holds the event, the ad type, the tier and the slot, and once the ad is shown
        // also the location. The interstitial goes straight from shown to dismissed, while the
        // video has FinishedWatchingVideo in between, which is the line that stands for the
        // payout.
        EXPECT_EQ(world.record->Take(),
                  (Lines{
                      "StartedCachingAd Interstitial facebook_default home_interstitials",
                      "CachedAd Interstitial facebook_default home_interstitials",
                      "ShowedAd Interstitial facebook_default home_interstitials home_interstitials",
                      "DismissedAd Interstitial facebook_default home_interstitials home_interstitials",
                      "StartedCachingAd Video facebook_default pool1_videos",
                      "CachedAd Video facebook_default pool1_videos",
                      "ShowedAd Video facebook_default pool1_videos home_videos",
                      "FinishedWatchingVideo Video facebook_default pool1_videos home_videos",
                      "DismissedAd Video facebook_default pool1_videos home_videos",
                  }));
    });
}

TEST(FacebookAdProvider, TurnsAVideoErrorIntoAFailedLoadAFailedShowOrOnlyALogLine) {
    const struct {
        const char* name;
        // A load of fbv1 for POOL1 has been asked for and not answered.
        bool waiting;
        // The video fbv2 is on screen from POOL2. The slots differ between the cases, so a report
        // for the wrong one would show in the expected line.
        bool showing;
        // The video was completed before the error came, so the reward is still owed although the
        // show is then reported as failed.
        bool watched;
        Lines reported;
    } cases[] = {
        {"waiting", true, false, false, {"FailedToCacheAd Video facebook_default pool1_videos"}},
        {"showing, watched",
         false,
         true,
         true,
         {"FinishedWatchingVideo Video facebook_default pool2_videos home_videos",
          "FailedToShowAd Video facebook_default pool2_videos home_videos"}},
        {"showing", false, true, false, {"FailedToShowAd Video facebook_default pool2_videos home_videos"}},
        {"neither", false, false, false, {}},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            NetworkWorld world(SETTINGS);
            const Shared<AbstractAdProvider> provider = world.Start("facebook");
            // With both calls muted the provider stays in the state the row asks for, since no
            // load or show completes by itself.
            Mute({"LoadVideoAd", "ShowVideoAd"});
            if (row.showing) {
                world.Cache(*provider, AdType::Video, POOL2, TIER, "fbv2");
                NetworkWorld::Send(RECEIVER, "_callback_onRewardedVideoDidLoad", "fbv2");
                // The muted load never reached the plug-in, so it is told to say that a video is
                // there, or ShowAd would have nothing to show.
                NativeBridge::SetScript(FacebookNativeAdsAndroid::NATIVE_CLASS, "IsVideoLoaded",
                                        Unowned([](const ValueList&) { return Value(true); }));
                ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL2, AdLocations::HOME_VIDEOS, "fbv2"));
            }
            if (row.watched) {
                // The completion gives no line at once. The record is emptied below, and
                // FinishedWatchingVideo still appears after the error, so the provider remembers
                // it until the show ends.
                NetworkWorld::Send(RECEIVER, "_callback_onRewardedVideoCompleted", "fbv2");
            }
            if (row.waiting) {
                world.Cache(*provider, AdType::Video, POOL1, TIER, "fbv1");
            }
            // Take hands over the lines and empties the record, so the lines of the set-up don't
            // mix with those of the error.
            world.record->Take();
            // In the "neither" row fbv2 was never loaded or shown, so the error matches nothing
            // and no line may follow.
            const char* text = row.waiting ? "fbv1" : "fbv2";
            NetworkWorld::Send(RECEIVER, "_callback_onVideoCacheAdError", text);
            EXPECT_EQ(world.record->Take(), row.reported) << row.name;
            // The first error has ended the wait or the show, so the other error callback for the
            // same placement must not report it again.
            NetworkWorld::Send(RECEIVER, "_callback_onVideoAdError", text);
            EXPECT_EQ(world.record->Take(), Lines{}) << row.name << ": a second error finds nothing left";
        });
    }
}

TEST(FacebookAdProvider, FailsEveryWaitingInterstitialOnANativeErrorItCantPlaceAndLeavesTheVideos) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("facebook");
        Mute({"loadNativeAd", "LoadVideoAd"});
        world.Cache(*provider, AdType::Interstitial, HOME, TIER, "fbi");
        // The interstitial load is still unanswered, so the flag is cleared by hand to let the
        // video load start beside it.
        provider->isCaching = false;
        world.Cache(*provider, AdType::Video, POOL1, TIER, "fbv1");
        world.record->Take();
        // "no fill" is not one of the placements, so the error can't be tied to a single load. The
        // waiting interstitial is given up, with "-" in place of its tier.
        NetworkWorld::Send(RECEIVER, "_callback_onNativeAdError", "no fill");
        // This answer is too late and adds no line, because the wait for fbi has been dropped. The
        // video after it was not touched by the error and is still cached.
        NetworkWorld::Send(RECEIVER, "_callback_onNativeAdLoaded", "fbi");
        NetworkWorld::Send(RECEIVER, "_callback_onRewardedVideoDidLoad", "fbv1");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "FailedToCacheAd Interstitial - home_interstitials",
                                            "CachedAd Video facebook_default pool1_videos",
                                        }));
    });
}

TEST(FacebookNativeAds, StartsOnceAndPassesClicksOnlyToThoseWhoListenedBeforeIt) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        int inits = 0;
        // The comparison counts as 1 for an "init" call and 0 for any other.
        NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) { inits += call.member == "init"; }));
        Lines clicks;
        // This listener is added before Initialize and hears the click, while the one added after
        // it does not. Calling Initialize again neither starts the plug-in twice nor picks up the
        // late listener.
        FacebookNativeAds::onNativeAdClicked.Add(
            Unowned([&](const std::string& id) { clicks.push_back("early " + id); }));
        FacebookNativeAds::Initialize();
        FacebookNativeAds::onNativeAdClicked.Add(
            Unowned([&](const std::string& id) { clicks.push_back("late " + id); }));
        FacebookNativeAds::Initialize();
        NetworkWorld::Send(RECEIVER, "_callback_onNativeAdClicked", "fbi");
        EXPECT_EQ(inits, 1);
        EXPECT_EQ(clicks, Lines{"early fbi"});
    });
}

TEST(FacebookNativeAds, CountsOnlyTheExactTrueAsAStart) {
    for (const char* text : {"true", "True", "1", ""}) {
        InFreshProcess([&] {
            NetworkWorld world(SETTINGS);
            // Empty means that the event was never raised, which differs from being raised with
            // false.
            std::optional<bool> started;
            FacebookNativeAds::onNativeInitialize.Add(Unowned([&](bool success) { started = success; }));
            NetworkWorld::Send(RECEIVER, "_callback_onNativeAdInitialize", text);
            EXPECT_FALSE(started.has_value()) << "No bridge has been made yet";
            // The plug-in's own answer to the start is silenced, so started can be set only by the
            // text sent below.
            Mute({"init"});
            FacebookNativeAds::Initialize();
            NetworkWorld::Send(RECEIVER, "_callback_onNativeAdInitialize", text);
            // An empty optional is not equal to false, so "True", "1" and the empty text must each
            // raise the event with false and not merely be ignored.
            EXPECT_EQ(started, std::string(text) == "true") << "'" << text << "'";
        });
    }
}

TEST(FacebookNativeAds, AsksForTheNativeAdOnFourFifthsOfEachSideAndNotAgainWhileOneIsLoaded) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        Display::SetSize(1080, 1920);
        std::vector<ValueList> shows;
        int loads = 0;
        // Loads are just counted, but the arguments of a show are kept, as the frame is passed
        // there.
        NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) {
            loads += call.member == "loadNativeAd";
            if (call.member == "ShowNativeAd") {
                shows.push_back(call.arguments);
            }
        }));
        FacebookNativeAds::Initialize();
        FacebookNativeAds::CacheNativeAd("fbi");
        // The second request for the same placement must not reach the plug-in, which is why loads
        // ends at 1.
        FacebookNativeAds::CacheNativeAd("fbi");
        FacebookNativeAds::ShowInterstitial("fbi");
        // The size is asserted first because the lines below read shows[0]. Four fifths of 1080 is
        // 864, and of 1920 it is 1536.
        ASSERT_EQ(shows.size(), 1U);
        EXPECT_EQ(shows[0][1].AsInt(), 864);
        EXPECT_EQ(shows[0][2].AsInt(), 1536);
        EXPECT_EQ(loads, 1);
    });
}

TEST(FacebookNativeAds, ServesPhonesAndIPhonesFromVersionNineAndNothingElse) {
    // "10" must pass although it sorts before "9" as text, so the version is compared as a number.
    // An empty or unreadable version counts as supported, and "8.4" is the one iOS row that is
    // refused.
    const struct {
        PlatformKind platform;
        const char* version;
        bool supported;
    } cases[] = {
        {PlatformKind::iOS, "9.3.5", true}, {PlatformKind::iOS, "10", true},       {PlatformKind::iOS, "8.4", false},
        {PlatformKind::iOS, "", true},      {PlatformKind::iOS, "beta", true},     {PlatformKind::Android, "9", true},
        {PlatformKind::Linux, "9", false},  {PlatformKind::MacEditor, "9", false},
    };
    for (const auto& [platform, version, supported] : cases) {
        InFreshProcess([&] {
            NetworkWorld world(SETTINGS);
            NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, "getOSVersion",
                                    Unowned([version](const ValueList&) { return Value(version); }));
            // The platform is changed only after the world has been built, so the set-up runs the
            // same way in each row.
            SystemFacts::Current().platform = platform;  // The phone's own plug-in still answers.
            EXPECT_EQ(FacebookNativeAds::IsSupportedOnPlatform(), supported) << EnumName(platform) << " " << version;
        });
    }
}

}  // namespace
}  // namespace zemlin

/*
 * Checks the MobVista provider and the static MobVista class on both phone platforms. On Android
 * the simulated plug-in answers, or a script on its classes takes the place of a call; for the
 * iPhone, UseQuietIPhone registers a native library that stays silent, and the test sends the
 * callbacks. What the provider reports is read from world.record. The platform, the scripts and
 * the bridge belong to the process, so each case has a fresh one, and the platform is switched
 * before the provider or the class is asked for anything.
 */
#include <gtest/gtest.h>

#include "NetworkWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/mobvista/MobVista.h"
#include "ads/networks/mobvista/MobVistaAndroid.h"
#include "ads/networks/mobvista/MobVistaIos.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// mv2 is listed as a valid video id, but no test loads it, so an answer for it is known to the
// settings and still not waited for.
constexpr const char* SETTINGS =
    "[mobvista_video_cache_ids] mobvista_default:mv1;mv2\n"
    "[mobvista_interstitial_cache_ids] mobvista_default:mvi\n";
constexpr const char* TIER = "mobvista_default";

const AdCacheSlotInfo& POOL1 = AdCacheSlots::POOL1_VIDEOS;
const AdCacheSlotInfo& HOME = AdCacheSlots::POOL1_INTERSTITIALS;

// Takes the place of the load and show calls on the iPhone, which get a placement and return
// nothing.
void Nothing(const std::string&) {}

/// An iPhone whose plug-in library takes every call and answers nothing by itself.
void UseQuietIPhone() {
    // The platform has to be switched before the provider is first asked for, or it would be made
    // with the Android bridge.
    SystemFacts::Current().platform = PlatformKind::iOS;
    // Static methods are all that is registered, so the int merely fills the template parameter.
    // The plus before each lambda turns it into a plain function pointer. Any placement counts as
    // loaded, which lets a test show an ad that it never cached.
    NativeClass<int>(MobVistaIos::NATIVE_LIBRARY)
        .StaticMethod(
            "mobVistaSdkPluginInitialize", +[](const std::string&, const std::string&, bool) {})
        .StaticMethod(
            "mobVistaVideoAdsPluginInitialize", +[] {})
        .StaticMethod(
            "mobVistaVideoAdsPluginIsFullScreenAdLoaded", +[](const std::string&) { return true; })
        .StaticMethod("mobVistaVideoAdsPluginLoadFullScreenAd", &Nothing)
        .StaticMethod("mobVistaVideoAdsPluginShowFullScreenAd", &Nothing)
        .StaticMethod("mobVistaVideoAdsPluginDisableDebugLogs", +[] {});
}

TEST(MobVistaAdProvider, StartsAtOnceAndPaysOutTheVideoThatTheNetworkSaysWasWatched) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("mobvista");
        // No step has run yet, so the provider must be ready without waiting for an answer from
        // the plug-in.
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Video, POOL1, TIER, "mv1");
        world.Step();
        // The provider must agree with the record: the video is there after the load and used up
        // once it has been shown, as the last check of this test confirms.
        EXPECT_TRUE(provider->HasCachedAd(AdType::Video, "mv1"));
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "mv1"));
        world.Watch();
        // The payout shows as FinishedWatchingVideo, which has to come before the dismissal.
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video mobvista_default pool1_videos",
                                            "CachedAd Video mobvista_default pool1_videos",
                                            "ShowedAd Video mobvista_default pool1_videos home_videos",
                                            "FinishedWatchingVideo Video mobvista_default pool1_videos home_videos",
                                            "DismissedAd Video mobvista_default pool1_videos home_videos",
                                        }));
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "mv1"));
    });
}

TEST(MobVistaAdProvider, ServesVideosOnPhonesButInterstitialsOnlyOnIPhonesAndNothingWithoutAKey) {
    const struct {
        PlatformKind platform;
        // Matters on Android, where 28 is enough for videos and 21 is not. The iOS row has 0 and
        // is served all the same.
        int apiLevel;
        // Null leaves the configured key alone, while the empty text replaces it and so turns both
        // ad types off.
        const char* sdkKey;
        bool videos;
        bool interstitials;
    } cases[] = {
        {PlatformKind::Android, 28, nullptr, true, false},
        {PlatformKind::Android, 21, nullptr, false, false},
        {PlatformKind::iOS, 0, nullptr, true, true},
        {PlatformKind::Android, 28, "", false, false},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            // The key is set ahead of the world, so it is already missing when the ads are set up.
            if (row.sdkKey) {
                Configuration::Set("ads.android.mobVistaAppSdkKey", row.sdkKey);
            }
            NetworkWorld world(SETTINGS);
            // The level is captured by value, so the script keeps its own copy of the number.
            NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, "getAndroidApiLevel",
                                    Unowned([level = row.apiLevel](const ValueList&) { return Value(level); }));
            SystemFacts::Current().platform = row.platform;
            EXPECT_EQ(AbstractAdProvider::IsProviderSupportedOnPlatform("mobvista", AdType::Video), row.videos)
                << EnumName(row.platform) << " " << row.apiLevel;
            EXPECT_EQ(AbstractAdProvider::IsProviderSupportedOnPlatform("mobvista", AdType::Interstitial),
                      row.interstitials)
                << EnumName(row.platform);
        });
    }
    // On a desktop editor the class itself is asked, without a world, since the answer depends on
    // the platform alone.
    InFreshProcess([] {
        SystemFacts::Current().platform = PlatformKind::MacEditor;
        EXPECT_FALSE(MobVista::isSupportedOnPlatform());
        EXPECT_FALSE(MobVista::isInterstitialSupportedOnPlatform());
    });
}

TEST(MobVistaAdProvider, ReportsAnInterstitialShownAtOnceAndAnswersOnTheVideoSideWithTheTypeOfTheLastShow) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        UseQuietIPhone();
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("mobvista");
        ASSERT_TRUE(provider->isInitialized());
        // Nothing is cached in this test, so the slot is given its tier by hand. The first
        // ShowedAd line takes the tier from here.
        provider->SetCurrentTier(HOME, TIER);
        // ShowAd reports the ad as shown by itself, without waiting for the plug-in.
        ASSERT_TRUE(provider->ShowAd(AdType::Interstitial, HOME, AdLocations::HOME_INTERSTITIALS, "mvi"));
        const std::string receiver = MobVistaIos::CALLBACK_RECEIVER_NAME;
        // The plug-in's own callback reports the show a second time. Now the tier is looked up by
        // cache id, and as mvi was never loaded it comes out as "-".
        NetworkWorld::Send(receiver, "CallBackOnInterstitialAdShow", "mvi");
        // This and the close are callbacks of the video side, yet both are reported as
        // Interstitial, because the type is that of the last ShowAd.
        NetworkWorld::Send(receiver, "CallBackOnVideoAdClicked", "mvi");
        NetworkWorld::Send(receiver, "CallBackOnVideoAdClose", "mvi");
        // No load is waiting for mvi, so this adds no line.
        NetworkWorld::Send(receiver, "CallBackOnLoaded", "mvi");
        EXPECT_EQ(world.record->Take(),
                  (Lines{
                      "ShowedAd Interstitial mobvista_default home_interstitials home_interstitials",
                      "ShowedAd Interstitial - home_interstitials home_interstitials",
                      "ClickedAd Interstitial - home_interstitials home_interstitials",
                      "DismissedAd Interstitial - home_interstitials home_interstitials",
                  }))
            << "Tiers of cache ids that were never loaded are empty; the first show uses the slot's";
    });
}

TEST(MobVistaAdProvider, IgnoresAnswersForPlacementsThatNothingWaitsFor) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("mobvista");
        // The load call is taken and not answered, so mv1 stays waiting until the test answers for
        // it.
        NativeBridge::SetScript(MobVistaAndroid::VIDEO_ADS_CLASS, "loadFullScreenAd",
                                Unowned([](const ValueList&) { return Value(); }));
        world.Cache(*provider, AdType::Video, POOL1, TIER, "mv1");
        const std::string receiver = MobVistaAndroid::CALLBACK_RECEIVER_NAME;
        // Neither answer for mv2 adds a line, and neither disturbs the wait for mv1.
        NetworkWorld::Send(receiver, "CallBackOnVideoLoaded", "mv2");
        NetworkWorld::Send(receiver, "CallBackOnVideoLoadFailed", "mv2");
        // The failure ends the wait, so the success that follows for the same placement is
        // ignored.
        NetworkWorld::Send(receiver, "CallBackOnVideoLoadFailed", "mv1");
        NetworkWorld::Send(receiver, "CallBackOnVideoLoaded", "mv1");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video mobvista_default pool1_videos",
                                            "FailedToCacheAd Video mobvista_default pool1_videos",
                                        }));
    });
}

TEST(MobVista, RefusesCallsBeforeItStartsAndHasNoVideoOnceItsBridgeIsGone) {
    // Nothing has started MobVista in this process, and asking then is an error and not simply a
    // "no".
    InFreshProcess([] { EXPECT_THROW(MobVista::IsFullScreenAdLoaded("mv1"), InvalidOperationError); });
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        ASSERT_TRUE(AbstractAdProvider::GetAdProvider("mobvista")->isInitialized());
        // The plug-in says yes to any placement from now on, so a "no" further down can come only
        // from the missing bridge.
        NativeBridge::SetScript(MobVistaAndroid::VIDEO_ADS_CLASS, "isFullScreenAdLoaded",
                                Unowned([](const ValueList&) { return Value(true); }));
        EXPECT_TRUE(MobVista::IsFullScreenAdLoaded("mv1"));
        // The game closes newest first, so objects older than the ads ask for videos after the bridge has gone.
        DestroyNow(Ref<Object>(Scene::Find(MobVistaAndroid::CALLBACK_RECEIVER_NAME)));
        // Losing the bridge after a start is treated more gently than never having started: the
        // questions are answered with false, and the load and show calls are dropped without an
        // exception.
        EXPECT_FALSE(MobVista::IsFullScreenAdLoaded("mv1"));
        EXPECT_FALSE(MobVista::IsInterstitialAdLoaded("mvi"));
        EXPECT_NO_THROW(MobVista::LoadFullScreenAd("mv1"));
        EXPECT_NO_THROW(MobVista::ShowFullScreenAd("mv1"));
    });
}

}  // namespace
}  // namespace zemlin

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "NetworkWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/adcolony/AdColony.h"
#include "ads/networks/adcolony/AdColonyAndroid.h"
#include "ads/networks/adcolony/AdColonyIOS.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/scene/Scene.h"
#include "net/device/DeviceUtilityAndroid.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// The zones are listed by slot position: zone1 serves the first video pool and zone2 the second.
constexpr const char* SETTINGS = "[adcolony_video_cache_ids] adcolony_default:zone1;zone2\n";
constexpr const char* TIER = "adcolony_default";
// Callbacks are addressed to this name, and the scene object that receives them is found by it
// too.
constexpr const char* RECEIVER = AdColonyAndroid::CALLBACK_RECEIVER_NAME;

const AdCacheSlotInfo& POOL1 = AdCacheSlots::POOL1_VIDEOS;
const AdCacheSlotInfo& POOL2 = AdCacheSlots::POOL2_VIDEOS;

TEST(AdColonyAdProvider, LoadsAZoneAndPaysOutTheVideoThatPlayedToItsEnd) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("adcolony");
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
        world.Step();
        EXPECT_TRUE(provider->HasCachedAd(AdType::Video, "zone1"));
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "zone1"));
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "zone1")) << "A shown zone needs a new load";
        world.Watch();
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video adcolony_default pool1_videos",
                                            "CachedAd Video adcolony_default pool1_videos",
                                            "ShowedAd Video adcolony_default pool1_videos home_videos",
                                            "FinishedWatchingVideo Video adcolony_default pool1_videos home_videos",
                                            "DismissedAd Video adcolony_default pool1_videos home_videos",
                                        }));
    });
}

// The reward is text: blanks around it and its case do not matter, but only "true" pays, so "yes"
// does not. The payment waits for the close; a close without a reward reports the dismissal alone.
TEST(AdColonyAdProvider, PaysOnlyForACloseAfterARewardThatReadsTrue) {
    const struct {
        const char* reward;
        bool pays;
    } cases[] = {{"true", true}, {" TRUE ", true}, {"false", false}, {"yes", false}, {nullptr, false}};
    for (const auto& [reward, pays] : cases) {
        InFreshProcess([&] {
            NetworkWorld world(SETTINGS);
            const Shared<AbstractAdProvider> provider = world.Start("adcolony");
            world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
            world.Step();
            NativeBridge::SetScript(AdColonyAndroid::NATIVE_CLASS, "playVideoAd",
                                    Unowned([](const ValueList&) { return Value(); }));
            provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "zone1");
            // Drops the lines from loading and showing, which are not the subject here.
            world.record->Take();
            // A null reward stands for a network that closes the video without sending a reward
            // message at all.
            if (reward) {
                NetworkWorld::Send(RECEIVER, "_callback_onReward", reward);
            }
            NetworkWorld::Send(RECEIVER, "_callback_onClosed");
            const Lines expected = pays ? Lines{"FinishedWatchingVideo Video adcolony_default pool1_videos home_videos",
                                                "DismissedAd Video adcolony_default pool1_videos home_videos"}
                                        : Lines{"DismissedAd Video adcolony_default pool1_videos home_videos"};
            EXPECT_EQ(world.record->Take(), expected) << (reward ? reward : "no reward");
        });
    }
}

// Here a close pays by itself: no reward message is sent, and the video still counts as watched.
// The close also arrives under another callback name than on Android.
TEST(AdColonyAdProvider, PaysForEveryCloseOnAnIPhone) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        NativeBridge::SetScript(DeviceUtilityAndroid::NATIVE_CLASS, "getOSVersion",
                                Unowned([](const ValueList&) { return Value("12.4"); }));
        SystemFacts::Current().platform = PlatformKind::iOS;  // The phone's own plug-in still answers.
        Lines calls;
        // These functions take the place of the iOS library. They do nothing, so no callback
        // follows from them and the test has to send each one. The unary plus turns each lambda
        // into a plain function pointer.
        NativeClass<int>(AdColonyIOS::NATIVE_LIBRARY)
            .StaticMethod(
                "_adcolonyplugin_configure", +[](const std::string&, int, const std::vector<std::string>&, bool) {})
            .StaticMethod(
                "_adcolonyplugin_loadVideoAd", +[](const std::string&) {})
            .StaticMethod(
                "_adcolonyplugin_playVideoAd", +[](const std::string&) {})
            .StaticMethod("_adcolonyplugin_isVideoExpired", +[](const std::string&) { return false; });
        // Hooked in before the provider is fetched, so that the configure call made while it
        // starts is among those recorded.
        NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) { calls.push_back(call.member); }));
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("adcolony");
        NetworkWorld::Send(RECEIVER, "_callback_onInitFinished");
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
        NetworkWorld::Send(RECEIVER, "_callback_onAdLoadedSuccess", "zone1");
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "zone1"));
        world.record->Take();
        NetworkWorld::Send(RECEIVER, "_callback_onAdClosed");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "FinishedWatchingVideo Video adcolony_default pool1_videos home_videos",
                                            "DismissedAd Video adcolony_default pool1_videos home_videos",
                                        }));
        EXPECT_NE(std::ranges::find(calls, "_adcolonyplugin_configure"), calls.end());
        EXPECT_EQ(std::ranges::find(calls, "configure"), calls.end()) << "The Java side is not asked";
    });
}

// A failure for a zone that nobody is waiting for cannot be matched to a request, so every waiting
// request is failed, with "-" recorded where the tier would be. Otherwise zone1 and zone2 would go
// on waiting.
TEST(AdColonyAdProvider, FailsEveryWaitingZoneWhenTheNetworkFailsOneItNeverAskedFor) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("adcolony");
        // Without an answer to loadAd both zones are still waiting when the callbacks arrive.
        NativeBridge::SetScript(AdColonyAndroid::NATIVE_CLASS, "loadAd",
                                Unowned([](const ValueList&) { return Value(); }));
        world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
        provider->isCaching = false;  // As after a time-out, so that the second slot may ask too.
        world.Cache(*provider, AdType::Video, POOL2, "adcolony_b", "zone2");
        // A success for an unknown zone is treated differently from a failure: it raises no event
        // and leaves the waiting zones alone.
        NetworkWorld::Send(RECEIVER, "_callback_onRequestFilled", "elsewhere");
        NetworkWorld::Send(RECEIVER, "_callback_onRequestNotFilled", "elsewhere");
        // By now zone1 has been failed and is no longer waiting, so this success must not bring it
        // back.
        NetworkWorld::Send(RECEIVER, "_callback_onRequestFilled", "zone1");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video adcolony_default pool1_videos",
                                            "StartedCachingAd Video adcolony_b pool2_videos",
                                            "FailedToCacheAd Video - pool1_videos",
                                            "FailedToCacheAd Video - pool2_videos",
                                        }));
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "zone1")) << "A late answer for a failed zone is ignored";
    });
}

/// Asks for the same zone again as soon as a load fails, as a waterfall that retries does.
class AsksAgainOnFailure : public AdEventListenerAdapter {
public:
    // Keeps a plain pointer, so the provider has to outlive the listener; the test holds a shared
    // reference to it throughout.
    explicit AsksAgainOnFailure(AbstractAdProvider& provider) : _provider(&provider) {}

    void FailedToCacheAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo& slot) override {
        // The flag is cleared before the new request goes out, so a failure raised from inside
        // CacheAd could not start another round. The listener retries once in its lifetime.
        if (std::exchange(_armed, false)) {
            // The retry runs while the provider is still reporting the failure, so the caching
            // flag is lowered first to let the new request through.
            _provider->isCaching = false;
            _provider->CacheAd(AdType::Video, slot, "zone1");
        }
    }

private:
    AbstractAdProvider* _provider;
    bool _armed = true;
};

// The provider must forget the failed zone before it tells its listeners. If it did so afterwards,
// it would also remove the request the listener has just made for the same zone, and the success
// that follows would be ignored.
TEST(AdColonyAdProvider, AZoneAskedForAgainWhileItsFailureIsHeardIsStillAnswered) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("adcolony");
        // With loadAd silent, the failure and the success sent below are the only answers to the
        // two requests.
        NetworkWorld::Mute(AdColonyAndroid::NATIVE_CLASS, {"loadAd"});
        AbstractAdProvider::AddEventListener(MakeShared<AsksAgainOnFailure>(*provider));
        world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
        NetworkWorld::Send(RECEIVER, "_callback_onRequestNotFilled", "zone1");
        NetworkWorld::Send(RECEIVER, "_callback_onRequestFilled", "zone1");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video adcolony_default pool1_videos",
                                            "FailedToCacheAd Video adcolony_default pool1_videos",
                                            "StartedCachingAd Video adcolony_default pool1_videos",
                                            "CachedAd Video adcolony_default pool1_videos",
                                        }));
        EXPECT_TRUE(provider->HasCachedAd(AdType::Video, "zone1"));
    });
}

// Asking for a cached ad also asks the plug-in whether it has expired, and an expired zone is
// forgotten on the spot.
TEST(AdColonyAdProvider, ForgetsAZoneWhoseAdExpired) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("adcolony");
        world.Cache(*provider, AdType::Video, POOL1, TIER, "zone1");
        world.Step();
        NativeBridge::SetScript(AdColonyAndroid::NATIVE_CLASS, "isVideoExpired",
                                Unowned([](const ValueList&) { return Value(true); }));
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "zone1"));
        // Taking the script away ends the expired answer. The second check can then fail only
        // because the zone was forgotten, not because it is reported expired again.
        NativeBridge::SetScript(AdColonyAndroid::NATIVE_CLASS, "isVideoExpired", nullptr);
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "zone1")) << "It stays gone until loaded again";
    });
}

// Support is asked for without starting the provider. A null appId leaves the configured one in
// place, an empty one withdraws support, and so do settings without zones. Interstitials are
// refused in each case, even where videos are supported.
TEST(AdColonyAdProvider, NeedsAnAppIdAndZonesAndSaysSoBeforeItStarts) {
    const struct {
        const char* appId;
        const char* settings;
        bool supported;
    } cases[] = {{nullptr, SETTINGS, true}, {"", SETTINGS, false}, {nullptr, "[refreshinterval] 3600\n", false}};
    for (const auto& [appId, settings, supported] : cases) {
        InFreshProcess([&] {
            // Set ahead of the world, so that the id is in place before anything is built that
            // might read it.
            if (appId) {
                Configuration::Set("ads.android.adColonyAppId", appId);
            }
            NetworkWorld world(settings);
            EXPECT_EQ(AbstractAdProvider::IsProviderSupportedOnPlatform("adcolony", AdType::Video), supported);
            EXPECT_FALSE(AbstractAdProvider::IsProviderSupportedOnPlatform("adcolony", AdType::Interstitial));
        });
    }
}

// Before Configure the calls answer false and do not fail. A second Configure with another app and
// other zones does not reach the native side, so the first one stays in force.
TEST(AdColony, RefusesASecondConfigurationAndCallsBeforeTheFirst) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        int configured = 0;
        // Adds one for each native call named configure; the comparison counts as 0 or 1.
        NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) { configured += call.member == "configure"; }));
        EXPECT_FALSE(AdColony::CheckConfigured());
        EXPECT_FALSE(AdColony::IsVideoExpired("zone1"));
        AdColony::Configure("app", {"zone1"});
        AdColony::Configure("other", {"zone2"});
        EXPECT_EQ(configured, 1);
        EXPECT_TRUE(AdColony::CheckConfigured());
    });
}

// An interface whose bridge has been destroyed differs from one that was never configured: both
// have no video, but only the latter deserves the complaint on the console.
TEST(AdColony, HasNoVideoOnceItsBridgeIsGoneWithoutCallingItUnconfigured) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        AdColony::Configure("app", {"zone1"});
        ASSERT_TRUE(AdColony::CheckConfigured());
        // The game closes newest first, so objects older than the ads ask for videos after the bridge has gone.
        DestroyNow(Ref<Object>(Scene::Find(RECEIVER)));
        // Capturing starts after the bridge is gone, so the count covers just the three calls
        // below.
        const CapturedConsole console;
        EXPECT_FALSE(AdColony::CheckConfigured());
        EXPECT_FALSE(AdColony::IsVideoExpired("zone1"));
        // It returns nothing to check; what matters is that it gets through without the bridge and
        // without the complaint.
        AdColony::LoadVideoAd("zone1");
        EXPECT_EQ(console.CountOf("must be configured"), 0);
    });
}

}  // namespace
}  // namespace zemlin

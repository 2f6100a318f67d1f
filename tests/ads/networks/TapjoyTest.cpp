#include <gtest/gtest.h>

#include "NetworkWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/tapjoy/TapJoy.h"
#include "ads/networks/tapjoy/TapjoyAndroid.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// One tier, named before the colon, with two cache IDs separated by a semicolon.
constexpr const char* SETTINGS = "[tapjoy_video_cache_ids] tapjoy_default:tj1;tj2\n";
constexpr const char* TIER = "tapjoy_default";
constexpr const char* RECEIVER = TapjoyAndroid::CALLBACK_RECEIVER_NAME;

const AdCacheSlotInfo& POOL1 = AdCacheSlots::POOL1_VIDEOS;
const AdCacheSlotInfo& POOL2 = AdCacheSlots::POOL2_VIDEOS;

/// The network answers a connection with `result`.
void ConnectWith(std::string result) {
    // The result is captured by value because the script lives on after this function returns. The
    // answer is only posted, so the wrapper stays in its connecting state until the next step,
    // which the test of repeated connecting relies on.
    NativeBridge::SetScript(TapjoyAndroid::NATIVE_CLASS, "Initialize", Unowned([result](const ValueList&) {
                                NativeBridge::Post(RECEIVER, "_callback_onConnect", result);
                                return Value();
                            }));
}

/// The network takes requests for content and shows, and answers nothing.
void Mute() {
    // With these two silenced, every content or show event in a test comes from a callback the
    // test sent itself.
    NetworkWorld::Mute(TapjoyAndroid::NATIVE_CLASS, {"GetFullScreenAd", "ShowFullScreenAd"});
}

TEST(TapJoyAdProvider, PaysOutAVideoThatReachedItsEndBeforeItDisappeared) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("tapjoy");
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Video, POOL1, TIER, "tj1");
        world.Step();
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::REVIVAL_VIDEOS, "tj1"));
        world.Watch();
        // The order matters as much as the lines: the payout event has to come before the
        // dismissal.
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "StartedCachingAd Video tapjoy_default pool1_videos",
                                            "CachedAd Video tapjoy_default pool1_videos",
                                            "ShowedAd Video tapjoy_default pool1_videos revival_videos",
                                            "FinishedWatchingVideo Video tapjoy_default pool1_videos revival_videos",
                                            "DismissedAd Video tapjoy_default pool1_videos revival_videos",
                                        }));
        // Showing used up the one cached ad, so the same ID must be requested again before another
        // show.
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "tj1"));
    });
}

// Only the exact lower-case "success" counts as connected; "SUCCESS" is treated like any error
// text.
TEST(TapJoyAdProvider, StartsOnlyWhenThePlugInCountsItselfConnected) {
    const Lines started = {"StartedCachingAd Video tapjoy_default pool1_videos"};
    const Lines answered = {started[0], "CachedAd Video tapjoy_default pool1_videos"};
    // A request without a connection fails with this line alone: no start of caching is reported
    // before it.
    const Lines refused = {"FailedToCacheAd Video tapjoy_default pool1_videos"};
    const struct {
        const char* result;
        bool providerStarted;
        TapJoy::TapJoyConnectionState state;
        // Holds a reference, so the lists above must outlive the table.
        const Lines& request;  ///< What asking for content then brings.
    } cases[] = {
        {"success", true, TapJoy::TapJoyConnectionState::Connected, answered},
        {"SUCCESS", false, TapJoy::TapJoyConnectionState::Disconnected, refused},
        {"no network", false, TapJoy::TapJoyConnectionState::Disconnected, refused},
    };
    for (const auto& [result, providerStarted, state, request] : cases) {
        InFreshProcess([&] {
            NetworkWorld world(SETTINGS);
            ConnectWith(result);
            const Shared<AbstractAdProvider> provider = world.Start("tapjoy");
            EXPECT_EQ(provider->isInitialized(), providerStarted) << result;
            EXPECT_EQ(TapJoy::connectionState(), state) << result;
            // Drops the events of the start itself, so that the next comparison sees only what the
            // request brings.
            world.record->Take();
            world.Cache(*provider, AdType::Video, POOL1, TIER, "tj1");
            world.Step();
            EXPECT_EQ(world.record->Take(), request) << result;
        });
    }
}

TEST(TapJoy, ConnectsAgainOverTheSameBridgeAfterAFailureButNotWhileConnecting) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        Lines calls;
        NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) {
            if (call.className == TapjoyAndroid::NATIVE_CLASS && call.kind != NativeCall::Kind::FieldWrite) {
                // A constructor call has an empty member name and is written down as "new".
                calls.push_back(call.member.empty() ? "new" : call.member);
            }
        }));
        ConnectWith("failed");
        TapJoy::Initialize("app", "key");
        TapJoy::Initialize("app", "key");  // Still connecting: refused.
        world.Step();
        EXPECT_EQ(TapJoy::connectionState(), TapJoy::TapJoyConnectionState::Disconnected);
        TapJoy::Initialize("app", "key");
        // The first Initialize accounts for the first three entries, the second for none, and the
        // third, after the failure, for the last two. A single "new" shows that the bridge object
        // was kept.
        EXPECT_EQ(calls, (Lines{"new", "Initialize", "setGdprConsent", "Initialize", "setGdprConsent"}));
    });
}

TEST(TapJoyAdProvider, CountsEveryReadyPlacementButReportsOnlyThoseItAskedFor) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("tapjoy");
        Mute();
        world.record->Take();
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdSuccess", "Offerwall");
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdSuccess", "tj2");
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdSuccess", "tj2");
        // Nothing was requested, so ready placements are counted silently.
        EXPECT_TRUE(world.record->Take().empty());
        EXPECT_FALSE(provider->HasCachedAd(AdType::Video, "Offerwall"));
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL2, AdLocations::HOME_VIDEOS, "tj2"));
        // Two successes for tj2 make two ready ads; the show takes one and leaves one.
        EXPECT_TRUE(provider->HasCachedAd(AdType::Video, "tj2")) << "It was reported twice";

        // A callback for a placement that is not being shown is ignored, so only the next line
        // yields a ShowedAd.
        NetworkWorld::Send(RECEIVER, "_callback_onViewDidAppear", "someone_else");
        NetworkWorld::Send(RECEIVER, "_callback_onViewDidAppear", "tj2");
        NetworkWorld::Send(RECEIVER, "_callback_onViewDidDisappear", "tj2");
        // The error carries a message instead of a placement, and is still reported for the slot
        // of the last show. The tier reads "-" in these lines because no tier was set for the
        // slot.
        NetworkWorld::Send(RECEIVER, "_callback_onVideoError", "broken");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "ShowedAd Video - pool2_videos home_videos",
                                            "DismissedAd Video - pool2_videos home_videos",
                                            "FailedToShowAd Video - pool2_videos home_videos",
                                        }))
            << "Without the completion there is no payout";
    });
}

TEST(TapJoyAdProvider, FailsEveryWaitingVideoWhenTheNetworkFailsAPlacementItNeverAskedFor) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("tapjoy");
        Mute();
        world.Cache(*provider, AdType::Video, POOL1, TIER, "tj1");
        // The first request is still unanswered. Clearing the flag by hand lets a second one wait
        // beside it.
        provider->isCaching = false;
        world.Cache(*provider, AdType::Video, POOL2, "tapjoy_b", "tj2");
        world.record->Take();
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdFail", "tj1");
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdFail", "elsewhere");
        NetworkWorld::Send(RECEIVER, "_callback_onGetFullScreenAdFail", "tj2");
        // Three failures arrive for two waiting requests and bring two lines: a request is
        // reported as failed once, whatever comes later.
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "FailedToCacheAd Video tapjoy_default pool1_videos",
                                            "FailedToCacheAd Video - pool2_videos",
                                        }));
    });
}

}  // namespace
}  // namespace zemlin

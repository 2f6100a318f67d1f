/*
 * Runs the ad system as a whole against simulated networks, from loading through showing to
 * payment. AdsWorld supplies the settings and the scene; a test runs the scene forward, asks for
 * an ad at a location and watches the raised events, the reward callbacks, the save and the
 * analytics. Tests that must swap a network, force a failure or start recording first pass false
 * to AdsWorld, which holds the manager back, and then create it themselves. A load takes about a
 * second and a video five, which explains most of the running times.
 */
#include <gtest/gtest.h>

#include "../analytics/FlurryCalls.h"
#include "AdsWorld.h"
#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "ads/InterstitialStats.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/DebugAdGUI.h"
#include "ads/system/DebugAdProvider.h"
#include "analytics/Flurry.h"
#include "data/options/Settings.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "save/facades/AdsSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// Revival videos from a waterfall of two networks, each with two cache slots.
constexpr const char* TWO_VIDEO_NETWORKS =
    "[default_video_list] supersonic_default:1_100,adcolony_default:2_100\n"
    "[supersonic_video_cache_ids] supersonic_default:v1;v2\n"
    "[adcolony_video_cache_ids] adcolony_default:c1;c2\n"
    "[ad_location_revival_videos_enabled] true\n";

// The cast is to a reference, so a network that is not simulated throws std::bad_cast here instead
// of handing out a null overlay. The network must already be known by its id.
Ref<DebugAdGUI> Overlay() {
    return dynamic_cast<DebugAdProvider&>(*AbstractAdProvider::GetAdProvider("supersonic")).adGUI();
}

/// The simulated ad's close button, in the top right corner.
void PressClose(TestScene& scene) {
    // Half the button's size in from the right and from the top is its centre. The height is
    // subtracted from because y grows upwards.
    const float corner = DebugAdProvider::DEVICE_CLOSE_BUTTON_SIZE / 2.0f;
    const Vec2 button(static_cast<float>(Display::Width()) - corner, static_cast<float>(Display::Height()) - corner);
    InputFeed::Press(button);
    // The press and the lift each get frames of their own, so the scene sees the button held
    // before it is let go.
    scene.Step(2);
    InputFeed::Lift(button);
    scene.Step(2);
}

TEST(AdSystemManager, AnswersOfflineUntilItIsMade) {
    InFreshProcess([] {
        AdsWorld world(AD_SETTINGS, false);
        EXPECT_FALSE(AdSystemManager::isInitialized());
        EXPECT_FALSE(AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS));
        EXPECT_FALSE(AdSystemManager::GetAvailabilityForLocation(AdLocations::REVIVAL_VIDEOS.id));
        EXPECT_FALSE(AdSystemManager::HaveAllCachePoolPriorityListsWrapped(AdLocations::REVIVAL_VIDEOS));
        bool paid = false;
        // With no manager the request is dropped, not kept for later. Ten seconds is twice the
        // length of a video, so a late payment would show.
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([&] { paid = true; }));
        world.scene().Run(10s);
        EXPECT_FALSE(paid);
    });
}

TEST(AdSystemManager, CachesBothVideoSlotsAndTheInterstitialFromTheSettings) {
    InFreshProcess([] {
        AdsWorld world;
        // The manager already exists at this point, but no load has had time to finish, so the
        // recorder still catches both.
        auto cached = world.scene().Record(AdSystemManager::onCachedVideo);
        EXPECT_TRUE(AdSystemManager::isInitialized());
        EXPECT_FALSE(AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS)) << "a load takes a second";
        ASSERT_TRUE(world.RunUntilLoaded());
        EXPECT_TRUE(AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS));
        EXPECT_TRUE(AdSystemManager::IsCached(AdLocations::HOME_INTERSTITIALS));
        EXPECT_FALSE(AdSystemManager::IsCached(AdLocations::DOUBLE_UP_VIDEOS)) << "its location is switched off";
        // One for each of the two pools; the interstitial that also loaded is not counted by this
        // event.
        EXPECT_EQ(cached.Count(), 2);
        EXPECT_EQ(AdSystemManager::GetCurrentProviderTierForCacheSlot(AdCacheSlots::POOL1_VIDEOS),
                  "supersonic_default");
        EXPECT_EQ(AdSystemManager::GetHighestPriorityCachedProviderTierForSlot(AdCacheSlots::POOL2_VIDEOS),
                  "supersonic_default");
    });
}

TEST(AdSystemManager, PaysAWatchedVideoOnceAndAcceptsOneShowAFrame) {
    InFreshProcess([] {
        AdsWorld world;
        ASSERT_TRUE(world.RunUntilLoaded());
        auto finished = world.scene().Record(AdSystemManager::onFinishedWatchingVideo);
        auto dismissed = world.scene().Record(AdSystemManager::onDismissedVideo);
        int paid = 0;
        int secondPaid = 0;
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([&] { ++paid; }));
        // Asked in the same frame as the first, so it is refused outright: its reward is never
        // paid, and the location being shown stays the first one.
        AdSystemManager::Show(AdLocations::EARN_COINS_VIDEOS, Unowned([&] { ++secondPaid; }));
        EXPECT_EQ(AdSystemManager::GetIdOfAdlocationBeingShown(), "revival_videos");
        // Four seconds is still inside the video and two more are past its end, so the payment has
        // to fall between the two checks.
        world.scene().Run(4s);
        EXPECT_EQ(paid, 0) << "the video runs five seconds";
        world.scene().Run(2s);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(secondPaid, 0);
        ASSERT_EQ(finished.Count(), 1);
        EXPECT_EQ(std::get<1>(finished.Raises()[0]).id, "revival_videos");
        EXPECT_EQ(dismissed.Count(), 1);
        // The location is forgotten once the video is dismissed.
        EXPECT_EQ(AdSystemManager::GetIdOfAdlocationBeingShown(), "");
        EXPECT_EQ(AdSystemManager::GetLastShowedProviderForCacheSlot(AdCacheSlots::POOL1_VIDEOS), "supersonic_default");
        EXPECT_EQ(AdSystemManager::GetLastPlayedCacheSlotID(AdType::Video), "pool1_videos");
        EXPECT_TRUE(world.scene().RunUntil([] { return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS); }))
            << "the shown slot loads again";
    });
}

TEST(AdSystemManager, GivesThePlayersSoundBackWhenANetworkFailsAfterOpeningItsVideo) {
    InFreshProcess([] {
        AdsWorld world;
        ASSERT_TRUE(world.RunUntilLoaded());
        // One option on and the other off, so that restoring the player's choice can be told from
        // merely switching both on.
        Settings::SetOptionSfx(true);
        Settings::SetOptionMusic(false);
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        ASSERT_FALSE(Settings::optionSfx()) << "the video plays without the game's sound";
        // Raised by hand on behalf of the network while its video is open; the simulated one would
        // not fail at this point by itself.
        AbstractAdProvider::eventInvoker().FailedToShowAd(AdType::Video, "supersonic", "supersonic_default",
                                                          AdCacheSlots::POOL1_VIDEOS, AdLocations::REVIVAL_VIDEOS);
        EXPECT_TRUE(Settings::optionSfx());
        EXPECT_FALSE(Settings::optionMusic());

        // Lets the simulated video run out before the next one is asked for.
        world.scene().Run(6s);
        ASSERT_TRUE(world.RunUntilLoaded());
        // A second show, because the damage of a bad restore would appear here: with the sound
        // still off, this video would take silence for the player's choice and give that back.
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        ASSERT_FALSE(Settings::optionSfx());
        world.scene().Run(6s);
        EXPECT_TRUE(Settings::optionSfx()) << "the next video keeps the player's own choice";
        EXPECT_FALSE(Settings::optionMusic());
    });
}

/// The simulated network, but one whose videos fail the moment they are asked for.
class FailsAtOnceProvider : public DebugAdProvider {
public:
    using DebugAdProvider::DebugAdProvider;

protected:
    // The failure is raised before this call returns, so whoever asked for the video has to notice
    // it on the way back and not in a later frame.
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string&) override {
        eventInvoker().FailedToShowAd(AdType::Video, id(), GetCurrentTier(slot), slot, location);
    }
};

TEST(AdSystemManager, AVideoThatFailsAsItIsAskedForCountsAsNotShown) {
    // The row that does not fail is the control: it takes the same path with the ordinary
    // simulated network and must count as shown.
    const struct {
        bool fails;
    } cases[] = {{false}, {true}};
    for (const auto& [fails] : cases) {
        InFreshProcess([&] {
            AdsWorld world(AD_SETTINGS, false);
            if (fails) {
                // Replaced after the world has filled the table and before the manager is made, so
                // the loading already goes through the failing network.
                AbstractAdProvider::idToAdProvider()["supersonic"] =
                    MakeShared<FailsAtOnceProvider>("supersonic", true);
            }
            AdSystemManager::CreateAdSystemManager();
            ASSERT_TRUE(world.RunUntilLoaded());
            const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("supersonic");
            // Asks the network directly instead of through AdSystemManager::Show, since the
            // returned answer is what is tested. The slot must be loaded first, hence the wait
            // above.
            EXPECT_EQ(provider->ShowAd(AdType::Video, AdCacheSlots::POOL1_VIDEOS, AdLocations::REVIVAL_VIDEOS, "v1"),
                      !fails);
        });
    }
}

TEST(AdSystemManager, PaysNothingForAVideoClosedEarly) {
    InFreshProcess([] {
        AdsWorld world;
        ASSERT_TRUE(world.RunUntilLoaded());
        auto finished = world.scene().Record(AdSystemManager::onFinishedWatchingVideo);
        auto dismissed = world.scene().Record(AdSystemManager::onDismissedVideo);
        bool paid = false;
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([&] { paid = true; }));
        world.scene().Run(1s);
        // Makes sure that there is a video to close; otherwise the missing payment would prove
        // nothing.
        ASSERT_TRUE(Overlay()->isShowing());
        PressClose(world.scene());
        // Runs past the video's full length, so a reward still waiting for its end would be
        // caught. Closing early counts as dismissed but not as finished.
        world.scene().Run(6s);
        EXPECT_FALSE(paid);
        EXPECT_EQ(finished.Count(), 0);
        EXPECT_EQ(dismissed.Count(), 1);
    });
}

TEST(AdSystemManager, ReportsAWatchedVideoToBothAnalyticsLoggers) {
    InFreshProcess([] {
        AdsWorld world;
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        ASSERT_TRUE(world.RunUntilLoaded());
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([] {}));
        world.scene().Run(6s);
        std::vector<std::string> sent;
        for (const Sent& call : calls.Take()) {
            // One logger names the location in the event and the other in the key of its
            // parameter, so both places are searched. Events about loading match neither and are
            // left out.
            const bool aboutTheShow =
                call.name.starts_with("vid_revival_videos") || call.parameters.starts_with(R"({"revival_videos_)");
            if (aboutTheShow) {
                sent.push_back(call.name + " " + call.parameters);
            }
        }
        // The simulated network tells of no clicks, so a closed video cannot say it went unclicked.
        EXPECT_EQ(
            sent,
            (std::vector<std::string>{
                R"(vid_revival_videos;Attempt to show ad {"Outcome":"supersonic_default;ShowedAd"})",
                R"(AdSystem2.0_VideoAds Providers Show {"revival_videos_supersonic_default Result":"Video starts"})",
                R"(AdSystem2.0_VideoAds Providers Show {"revival_videos_supersonic_default Result":"Video completes"})",
                R"(vid_revival_videos;Result of ad shown {"Outcome":"supersonic_default;VideoFinishedNoClickInfo"})",
            }));
    });
}

TEST(AdSystemManager, TellsTheFlowOfAFailedLoadBeforeTheWaterfallMovesOn) {
    InFreshProcess([] {
        AdsWorld world(TWO_VIDEO_NETWORKS, false);
        // The session and the recorder come before the manager, whose first load starts the events
        // of interest.
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        // Set before the manager is made, so that it strikes the first load, the one for the first
        // pool.
        DebugAdProvider::forceNextCacheToFail = true;
        AdSystemManager::CreateAdSystemManager();
        // Enough for the one-second load to end in its failure.
        world.scene().Run(1.5s);
        // The tier is the point of the test: had the waterfall moved on before the report, the
        // line would name adcolony_default, the second entry of the list.
        const Sent failed{"logEventWithParams", "vid_AttemptToCacheResult",
                          R"({"Outcome":"supersonic_default;Failed"})"};
        const Sent ended{"logEventWithParams", "AdSystem2.0_VideoAds Cache Request Ended",
                         R"({"pool1_videos_supersonic_default Result":"Failed"})"};
        const std::vector<Sent> sent = calls.Take();
        // Exactly one, since a single load was made to fail.
        EXPECT_EQ(std::ranges::count(sent, failed), 1) << testing::PrintToString(sent);
        EXPECT_EQ(std::ranges::count(sent, ended), 1) << testing::PrintToString(sent);
    });
}

TEST(AdSystemManager, HoldsInterstitialsApartByTheirInterval) {
    InFreshProcess([] {
        AdsWorld world;
        ASSERT_TRUE(world.RunUntilLoaded());
        auto shown = world.scene().Record(AdSystemManager::onShowedInterstitial);
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
        world.scene().Step();
        ASSERT_EQ(shown.Count(), 1);
        EXPECT_EQ(AdsSave::interstitialStats()->seenThisHour, 2) << "an hour that starts with a request counts from 1";
        PressClose(world.scene());
        ASSERT_FALSE(Overlay()->isShowing());
        // Waits until an interstitial is loaded again, so that the refusal below can come from the
        // interval and not from an empty slot.
        ASSERT_TRUE(world.RunUntilLoaded());
        world.scene().Run(1s);
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
        world.scene().Step();
        EXPECT_EQ(shown.Count(), 1) << "within the ten seconds after the last one closed";
        // With these ten seconds the interval since the last closing is over, and the same request
        // now goes through.
        world.scene().Run(10s);
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
        world.scene().Step();
        EXPECT_EQ(shown.Count(), 2);
        EXPECT_TRUE(AdsSave::interstitialStats()->hasSeenFirstInterstitial);
    });
}

TEST(AdSystemManager, LeavesNewPlayersWithoutInterstitialsThroughTheirGracePeriod) {
    InFreshProcess([] {
        // Appended to the common settings, so the grace period is the one difference from the
        // tests in which the interstitial does show.
        AdsWorld world(std::string(AD_SETTINGS) + "[ads_grace_period] 72000\n");
        ASSERT_TRUE(world.RunUntilLoaded());
        auto shown = world.scene().Record(AdSystemManager::onShowedInterstitial);
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
        world.scene().Step();
        EXPECT_EQ(shown.Count(), 0);
        // The ad is loaded and still there afterwards, so it was held back and neither missing nor
        // used up.
        EXPECT_TRUE(AdSystemManager::IsCached(AdLocations::HOME_INTERSTITIALS));
    });
}

TEST(AdSystemManager, MovesOnFromAProviderThatFailsAndTellsWhenTheWaterfallWraps) {
    InFreshProcess([] {
        AdsWorld world(TWO_VIDEO_NETWORKS, false);
        // Stays in force until it is cleared below, so the networks fail one after the other.
        DebugAdProvider::forceCacheToFail = true;
        // The recorders are attached before the manager is made, because the first failures follow
        // from its first loads.
        auto failed = world.scene().Record(AdSystemManager::onFailedToCacheVideo);
        auto wrapped = world.scene().Record(AdSystemManager::onPriorityListWrapped);
        AdSystemManager::CreateAdSystemManager();
        ASSERT_TRUE(world.scene().RunUntil(
            [] { return AdSystemManager::HaveAllCachePoolPriorityListsWrapped(AdLocations::REVIVAL_VIDEOS); }));
        // The list has two networks, so it cannot wrap before both have failed. The checks give
        // lower bounds because two slots work through their lists at the same time.
        EXPECT_GE(failed.Count(), 2);
        EXPECT_GE(wrapped.Count(), 1);
        EXPECT_TRUE(std::get<0>(wrapped.Raises()[0]).ends_with("_videos_list")) << "each slot keeps its own list";
        DebugAdProvider::forceCacheToFail = false;
        // The longer limit leaves room for the wait until that check; clearing the switch does not
        // start a load by itself.
        EXPECT_TRUE(world.scene().RunUntil([] { return AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS); }, 60s))
            << "the periodic check asks again";
    });
}

TEST(AdSystemManager, ReportsALocationAskedWithNothingLoadedAndLoadsAtOnce) {
    InFreshProcess([] {
        AdsWorld world;
        Flurry::StartSession("KEY");
        FlurryCalls calls;
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        // One request is accepted in a frame, so without this step the second would not be
        // reported as a missing ad of its own.
        world.scene().Step();
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        const std::vector<Sent> sent = calls.Take();
        // The word null stands where the tier would be, since no network had an ad to give.
        const Sent noAd{"logEventWithParams", "Ad Location: revival_videos", R"({"Outcome":"null;No cached ad"})"};
        EXPECT_EQ(std::ranges::count(sent, noAd), 2) << testing::PrintToString(sent);
        ASSERT_TRUE(world.RunUntilLoaded());
        world.scene().Step();
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {});
        const Sent success{"logEventWithParams", "Ad Location: revival_videos",
                           R"({"Outcome":"supersonic_default;Success"})"};
        EXPECT_EQ(std::ranges::count(calls.Take(), success), 1);
    });
}

TEST(AdSystemManager, ShowsFromTheSlotThatHasAnAdAndTakesTheSlotsInTurn) {
    InFreshProcess([] {
        AdsWorld world;
        ASSERT_TRUE(world.RunUntilLoaded());
        auto shown = world.scene().Record(AdSystemManager::onShowedVideo);
        // Six seconds cover the whole video, so each call leaves the screen free for the next one.
        const auto watch = [&] {
            AdSystemManager::Show(AdLocations::EARN_COINS_VIDEOS, {});
            world.scene().Run(6s);
        };
        watch();
        watch();
        // Stops on a wrong count, as the next lines index into the raises. The first element of a
        // raise is the slot.
        ASSERT_EQ(shown.Count(), 2);
        EXPECT_EQ(std::get<0>(shown.Raises()[0]).id, "pool1_videos");
        EXPECT_EQ(std::get<0>(shown.Raises()[1]).id, "pool2_videos");
        ASSERT_TRUE(world.RunUntilLoaded());
        // With both slots loaded again the turn comes back to the first pool, so the choice
        // alternates and does not stick with the slot used last.
        watch();
        EXPECT_EQ(std::get<0>(shown.Raises()[2]).id, "pool1_videos");
    });
}

TEST(AdSystemManager, WithdrawsNetworksStartedForAPlayerWhomTheAgeGateThenRestricts) {
    InFreshProcess([] {
        AdsWorld world;
        // The networks must be running and loaded first; the test is about taking back what was
        // already there.
        ASSERT_TRUE(world.RunUntilLoaded());
        AgeRestriction::RegisterUserBirthday(DateTime(2020, 1, 1));
        ASSERT_TRUE(AgeRestriction::isRestricted());
        // No frame runs after the birthday is registered, so the network has to be withdrawn
        // within that call, and the videos it had loaded must no longer count as cached.
        EXPECT_EQ(AbstractAdProvider::GetAdProvider("supersonic")->initState(),
                  AbstractAdProvider::InitState::Unsupported);
        EXPECT_FALSE(AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS));
    });
}

}  // namespace
}  // namespace zemlin

/*
 * Drives the ad system through four networks' plug-ins as simulated on the phone, from loading a
 * slot to the payout of a watched video. SettingsFor writes a waterfall that names a single
 * network, and NetworkWorld starts the ad system on it. From there the tests use the static
 * AdSystemManager, while the plug-in side answers by posting named callbacks to receiver objects.
 * Scripts, listeners and the display size are process-wide, so each case runs inside
 * InFreshProcess and puts them in place before the NetworkWorld that will meet them. Time passes
 * only when the scene is run or stepped, so a posted callback takes effect after that and not at
 * the call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../AdsWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/chartboost/ChartboostBridges.h"
#include "ads/networks/superawesome/SuperAwesomeAdBridge.h"
#include "ads/networks/supersonic/Supersonic.h"
#include "ads/networks/supersonic/SupersonicBridges.h"
#include "ads/networks/vungle/VungleAdBridge.h"
#include "ads/system/AbstractAdProvider.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/render/Display.h"
#include "standin/device/AdNetworkPlayer.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// A waterfall of the one network for both video slots and, where it serves them, the interstitial slot.
std::string SettingsFor(const std::string& network, bool interstitials) {
    // For "vungle" this gives the tier vungle_default in the video list and the cache ids v1 and
    // v2 under [vungle_video_cache_ids]. There are two ids because two video slots, POOL1 and
    // POOL2, are to be filled from the one tier.
    std::string settings = "[default_video_list] " + network + "_default:1_100\n" + "[" + network +
                           "_video_cache_ids] " + network + "_default:v1;v2\n" +
                           "[ad_location_revival_videos_enabled] true\n"
                           "[ad_location_home_interstitials_enabled] true\n"
                           "[ads_grace_period] 0\n";
    // Without these lines the settings name no interstitial tier for the network, so a caller that
    // passes false gets a waterfall for videos alone.
    if (interstitials) {
        settings += "[default_interstitial_list] " + network + "_default:1_100\n" + "[" + network +
                    "_interstitial_cache_ids] " + network + "_default:i1\n";
    }
    return settings;
}

/// The ad system over the phone's own network plug-ins, as the game has it.
struct NetworkWorld {
    // The member world is built before the body runs, so the settings are there by the time the
    // manager is created. The simulated provider is switched off between the two, since the
    // manager has to start on the real network classes.
    NetworkWorld(const std::string& network, bool interstitials) : world(SettingsFor(network, interstitials), false) {
        Configuration::Set("ads.simulatedProvider", "false");
        AdSystemManager::CreateAdSystemManager();
    }

    AdsWorld world;
};

// The flag decides both whether SettingsFor adds the interstitial lines and whether the
// interstitial test runs the row. Vungle has false, so it is tested with videos alone.
const struct {
    const char* network;
    bool interstitials;
} NETWORKS[] = {{"supersonic", true}, {"chartboost", true}, {"vungle", false}, {"superawesome", true}};

TEST(AdNetworks, EachNetworkLoadsBothVideoSlotsAndPaysOnlyAVideoWatchedToItsEnd) {
    for (const auto& row : NETWORKS) {
        // The lambda borrows row by reference, which holds because row belongs to the loop around
        // the call.
        InFreshProcess([&] {
            NetworkWorld game(row.network, row.interstitials);
            TestScene& scene = game.world.scene();
            const auto provider = AbstractAdProvider::GetAdProvider(row.network);
            ASSERT_TRUE(provider);
            EXPECT_EQ(provider->id(), row.network);
            // The wait ends as soon as both pools are filled and gives up after 40 seconds. It is
            // an ASSERT because the rest of the case shows the video that was loaded here.
            ASSERT_TRUE(scene.RunUntil(
                [] {
                    return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS) &&
                           AdSystemManager::IsCachedDebug(AdCacheSlots::POOL2_VIDEOS);
                },
                40s))
                << row.network;
            EXPECT_TRUE(provider->isInitialized());
            // The tier is the one SettingsFor made up from the network's name, for example
            // chartboost_default, which shows that the slot was filled through the waterfall.
            EXPECT_EQ(AdSystemManager::GetCurrentProviderTierForCacheSlot(AdCacheSlots::POOL1_VIDEOS),
                      std::string(row.network) + "_default");

            // The recorder counts from here on, so it has to exist before Show.
            auto dismissed = scene.Record(AdSystemManager::onDismissedVideo);
            int paid = 0;
            AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([&] { ++paid; }));
            // Three seconds in, the video is still playing, and a payment now would mean that
            // showing alone pays. Four more seconds bring the total to seven, by which time it has
            // ended, paid once and closed once.
            scene.Run(3s);
            EXPECT_EQ(paid, 0) << row.network << ": the video is still on";
            scene.Run(4s);
            EXPECT_EQ(paid, 1) << row.network;
            EXPECT_EQ(dismissed.Count(), 1) << row.network;
        });
    }
}

TEST(AdNetworks, TheNetworksThatServeInterstitialsLoadAndShowThem) {
    for (const auto& row : NETWORKS) {
        // The skip comes before InFreshProcess, so no world is built for a network whose settings
        // would leave the slot empty for the full 40 seconds.
        if (!row.interstitials) {
            continue;
        }
        InFreshProcess([&] {
            NetworkWorld game(row.network, row.interstitials);
            TestScene& scene = game.world.scene();
            ASSERT_TRUE(
                scene.RunUntil([] { return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_INTERSTITIALS); }, 40s))
                << row.network;
            auto shown = scene.Record(AdSystemManager::onShowedInterstitial);
            auto dismissed = scene.Record(AdSystemManager::onDismissedInterstitial);
            // An interstitial earns nothing, so the payout callback is left empty.
            AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
            // Three seconds cover both the showing and the closing here, while a video is still on
            // after the same time.
            scene.Run(3s);
            EXPECT_EQ(shown.Count(), 1) << row.network;
            EXPECT_EQ(dismissed.Count(), 1) << row.network;
        });
    }
}

TEST(AdNetworks, AVideoThatFailsToLoadMovesTheWaterfallOn) {
    for (const auto& row : NETWORKS) {
        // The scripts below are installed before NetworkWorld, so that the very first load request
        // already meets a refusal.
        InFreshProcess([&] {
            // Every network's plug-in refuses its loads.
            for (const char* method : {"redirectAndLogLoadVideoAdCall", "cacheRewardedVideo"}) {
                // Both methods are scripted on each of the three classes, six scripts in all, and
                // the same set serves whichever network the row names. The script goes by its
                // method first: cacheRewardedVideo answers as Chartboost, and the other method
                // picks its receiver from the class path.
                for (const char* classPath : {"com.tarvo.vungleplugin.VungleAdBridgeReceiver",
                                              "com.tarvo.superawesome.SuperAwesomeAdBridgeReceiver",
                                              "com.tarvo.engineplugin.chartboost.ChartboostBridgeAndroid"}) {
                    // classPath and method are captured by value because both loops are over by
                    // the time a load calls the script.
                    NativeBridge::SetScript(
                        classPath, method, Unowned([classPath, method](const ValueList& arguments) {
                            const std::string placement = arguments.at(0).AsText();
                            // The comparison goes through std::string, as comparing two char
                            // pointers would compare addresses and not the text.
                            if (std::string(method) == "cacheRewardedVideo") {
                                NativeBridge::Post("ChartboostBridgeReceiver", "callback_didFailToLoadRewardedVideo",
                                                   placement);
                            } else {
                                // com.tarvo.vungleplugin.VungleAdBridgeReceiver contains "vungle"
                                // and so answers to VungleAndroidReceiver. The SuperAwesome path
                                // doesn't, and takes the other name.
                                const std::string receiver = std::string(classPath).find("vungle") != std::string::npos
                                                                 ? "VungleAndroidReceiver"
                                                                 : "SuperAwesomeAdBridgeAndroidReceiver";
                                // These two bridges read a JSON object, so a refused v1 arrives as
                                // {"placementId": "v1", "adType": "Video"}. Chartboost above gets
                                // the bare placement.
                                NativeBridge::Post(receiver, "CallbackOnAdLoadFailed",
                                                   R"({"placementId": ")" + placement + R"(", "adType": "Video"})");
                            }
                            return Value();
                        }));
                }
            }
            // Supersonic loads by itself, and fails by reporting no video while one is wanted.
            NativeBridge::SetScript(
                SupersonicAndroid::NATIVE_CLASS, "init", Unowned([](const ValueList&) {
                    // The start itself succeeds, and the "false" for availability follows later. A
                    // failed start would test something else, as the network would never get as
                    // far as offering a video.
                    NativeBridge::Post("SupersonicBridgeReceiver", "callback_onInitFinished", "true");
                    AdNetworkPlayer::PostLater(2, "SupersonicBridgeReceiver",
                                               "callback_onRewardedVideoAvailabilityChanged", "false");
                    return Value();
                }));
            NetworkWorld game(row.network, false);
            // The recorder is attached before the scene first runs, so it is there when the posted
            // refusals are delivered.
            auto failed = game.world.scene().Record(AdSystemManager::onFailedToCacheVideo);
            game.world.scene().Run(15s);
            EXPECT_FALSE(AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS)) << row.network;
            // SuperAwesome reports a failure with the slot of its last show, so only the time-out moves it on.
            if (std::string(row.network) != "superawesome") {
                // At least one and not exactly one, because two video slots are loading and 15
                // seconds leave room for further attempts.
                EXPECT_GE(failed.Count(), 1) << row.network;
            }
        });
    }
}

TEST(AdNetworks, SupersonicServesVideosAlsoWhenTheOfferWallStartedItFirst) {
    InFreshProcess([] {
        AdsWorld world(SettingsFor("supersonic", false), false);
        // The start is made directly, before any ad manager exists, as the offer wall would do it.
        // The two steps let the answer arrive, and HasStarted confirms it, so the provider created
        // below finds a network that is already running.
        Supersonic::Init("85740929", "phone");
        world.scene().Step(2);
        ASSERT_TRUE(Supersonic::HasStarted());
        Configuration::Set("ads.simulatedProvider", "false");
        AdSystemManager::CreateAdSystemManager();
        // The provider has missed the network's own start, yet it must still fill the slot and
        // count as initialized.
        EXPECT_TRUE(world.scene().RunUntil([] { return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS); }));
        EXPECT_TRUE(AbstractAdProvider::GetAdProvider("supersonic")->isInitialized());
    });
}

TEST(AdNetworks, SuperAwesomeFramesItsAdsInFourFifthsOfTheScreen) {
    // Four fifths of 1080 by 1920 is 864 by 1536. In the second row 1 becomes 0.8 and is cut to 0,
    // where rounding would give 1, while 5 becomes exactly 4.
    const struct {
        int width, height, framedWidth, framedHeight;
    } cases[] = {{1080, 1920, 864, 1536}, {1, 5, 0, 4}};
    for (const auto& row : cases) {
        InFreshProcess([&] {
            // The size and the listener both come before the world, because the frame is worked
            // out and handed over during the start.
            Display::SetSize(row.width, row.height);
            ValueList parameters;
            NativeBridge::OnCall().Add(Unowned([&](const NativeCall& call) {
                if (call.member == "initialize") {
                    parameters = call.arguments;
                }
            }));
            NetworkWorld game("superawesome", true);
            // No step has run since the world was built, so the provider must count as started
            // without waiting for an answer from the plug-in.
            ASSERT_TRUE(AbstractAdProvider::GetAdProvider("superawesome")->isInitialized()) << "at once";
            EXPECT_EQ(parameters, (ValueList{row.framedWidth, row.framedHeight})) << row.width;
        });
    }
}

TEST(AdNetworks, AVideoPaysOnlyWhenItsNetworkToldOfItsEndBeforeItClosed) {
    const struct {
        const char* network;
        const char* classPath;
        const char* showMethod;
        const char* receiver;
        // Posted in exactly this order when the video is shown. The order is what is tested:
        // Chartboost's completion before the display and Supersonic's reward after the close both
        // pay nothing.
        std::vector<const char*> callbacks;
        // How often the payout must run. It stays 1 for the SuperAwesome row that reports the
        // watched video twice.
        int paid;
    } cases[] = {
        {"chartboost",
         ChartboostAndroid::NATIVE_CLASS,
         "showRewardedVideo",
         "ChartboostBridgeReceiver",
         {"callback_didDisplayRewardedVideo", "callback_didCompleteRewardedVideo", "callback_didDismissRewardedVideo"},
         1},
        {"chartboost",
         ChartboostAndroid::NATIVE_CLASS,
         "showRewardedVideo",
         "ChartboostBridgeReceiver",
         {"callback_didDisplayRewardedVideo", "callback_didDismissRewardedVideo"},
         0},
        {"chartboost",
         ChartboostAndroid::NATIVE_CLASS,
         "showRewardedVideo",
         "ChartboostBridgeReceiver",
         {"callback_didCompleteRewardedVideo", "callback_didDisplayRewardedVideo", "callback_didDismissRewardedVideo"},
         0},
        {"supersonic",
         SupersonicAndroid::NATIVE_CLASS,
         "showRewardedVideo",
         "SupersonicBridgeReceiver",
         {"callback_onRewardedVideoAdOpened", "callback_onRewardedVideoAdRewarded", "callback_onRewardedVideoAdClosed"},
         1},
        {"supersonic",
         SupersonicAndroid::NATIVE_CLASS,
         "showRewardedVideo",
         "SupersonicBridgeReceiver",
         {"callback_onRewardedVideoAdOpened", "callback_onRewardedVideoAdClosed", "callback_onRewardedVideoAdRewarded"},
         0},
        {"vungle",
         VungleAdBridge::ANDROID_CLASS_PATH,
         "redirectAndLogShowVideoAdCall",
         "VungleAndroidReceiver",
         {"CallbackOnAdShowed", "CallbackOnAdWatched", "CallbackOnAdClosed"},
         1},
        {"vungle",
         VungleAdBridge::ANDROID_CLASS_PATH,
         "redirectAndLogShowVideoAdCall",
         "VungleAndroidReceiver",
         {"CallbackOnAdShowed", "CallbackOnAdClosed"},
         0},
        {"superawesome",
         SuperAwesomeAdBridge::ANDROID_CLASS_PATH,
         "redirectAndLogShowVideoAdCall",
         "SuperAwesomeAdBridgeAndroidReceiver",
         {"CallbackOnAdShowed", "CallbackOnAdWatched", "CallbackOnAdWatched", "CallbackOnAdClosed"},
         1},
        {"superawesome",
         SuperAwesomeAdBridge::ANDROID_CLASS_PATH,
         "redirectAndLogShowVideoAdCall",
         "SuperAwesomeAdBridgeAndroidReceiver",
         {"CallbackOnAdShowed", "CallbackOnAdClosed"},
         0},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            // The Vungle and SuperAwesome receivers expect JSON with the placement and the ad
            // type, while the Chartboost and Supersonic ones get the placement as plain text.
            const bool generic = std::string(row.receiver).starts_with("Vungle") ||
                                 std::string(row.receiver).starts_with("SuperAwesome");
            // This replaces the show call alone, so loading still works as usual. The script
            // borrows row and generic, which outlive the world that calls it.
            NativeBridge::SetScript(
                row.classPath, row.showMethod, Unowned([&](const ValueList& arguments) {
                    // A show call may come without arguments, in which case the callbacks carry an
                    // empty placement.
                    const std::string placement = arguments.empty() ? std::string() : arguments[0].AsText();
                    const std::string text =
                        generic ? R"({"placementId": ")" + placement + R"(", "adType": 1})" : placement;
                    // The callbacks are posted in one go from inside the show call, so no time
                    // passes between them and their order alone can decide the payout.
                    for (const char* callback : row.callbacks) {
                        NativeBridge::Post(row.receiver, callback, text);
                    }
                    return Value();
                }));
            NetworkWorld game(row.network, false);
            TestScene& scene = game.world.scene();
            ASSERT_TRUE(scene.RunUntil([] { return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS); }, 40s));
            auto dismissed = scene.Record(AdSystemManager::onDismissedVideo);
            int paid = 0;
            AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, Unowned([&] { ++paid; }));
            // No clock time is needed as no video plays; ten steps are enough to deliver the
            // posted callbacks.
            scene.Step(10);
            EXPECT_EQ(paid, row.paid) << row.network << " " << row.callbacks.front();
            // The video closes exactly once in the unpaid rows too, so a missing reward must not
            // keep the game from learning that the ad is over.
            EXPECT_EQ(dismissed.Count(), 1) << row.network;
        });
    }
}

}  // namespace
}  // namespace zemlin

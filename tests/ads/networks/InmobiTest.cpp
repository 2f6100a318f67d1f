/*
 * Checks the InMobi provider and the static Inmobi class beneath it, from caching and showing to
 * failures and a missing account. Ads are cached and shown by placement, and the lines in
 * world.record tell what the provider reported to the ad system. Either the simulated plug-in
 * answers and Step or Watch lets its callbacks through, or Mute silences a method and the test
 * sends the callbacks to RECEIVER in an order of its own.
 */
#include <gtest/gtest.h>

#include "NetworkWorld.h"
#include "ads/AdLocations.h"
#include "ads/networks/inmobi/Inmobi.h"
#include "ads/networks/inmobi/InmobiAndroid.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// The video tests use im1 and the interstitial ones imi, each under the tier inmobi_default unless
// a test passes another.
constexpr const char* SETTINGS =
    "[inmobi_video_cache_ids] inmobi_default:im1;im2\n"
    "[inmobi_interstitial_cache_ids] inmobi_default:imi\n";
constexpr const char* TIER = "inmobi_default";
constexpr const char* RECEIVER = InmobiAndroid::CALLBACK_RECEIVER_NAME;

const AdCacheSlotInfo& POOL1 = AdCacheSlots::POOL1_VIDEOS;
const AdCacheSlotInfo& HOME = AdCacheSlots::POOL1_INTERSTITIALS;

// Used where the plug-in's own answers would get in the way of the callbacks that a test sends by
// hand.
void Mute(std::initializer_list<const char*> methods) {
    NetworkWorld::Mute(InmobiAndroid::NATIVE_CLASS, methods);
}

TEST(InMobiAdProvider, CachesAndShowsBothTypesByPlacementAndPaysOutTheRewardedOne) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("inmobi");
        ASSERT_TRUE(provider->isInitialized());
        world.Cache(*provider, AdType::Video, POOL1, TIER, "im1");
        world.Step();
        ASSERT_TRUE(provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "im1"));
        world.Watch();
        // The video above ran on the plug-in's own callbacks. From here showAd is silent, so that
        // a click can be sent between the show and the dismissal, while loading is still answered
        // as before.
        Mute({"showAd"});
        world.Cache(*provider, AdType::Interstitial, HOME, TIER, "imi");
        world.Step();
        ASSERT_TRUE(provider->ShowAd(AdType::Interstitial, HOME, AdLocations::HOME_INTERSTITIALS, "imi"));
        NetworkWorld::Send(RECEIVER, "callback_willShowAd", "imi");
        // The interaction adds no line to the record, so the interstitial goes from shown straight
        // to dismissed.
        NetworkWorld::Send(RECEIVER, "callback_didAdInteraction", "imi");
        NetworkWorld::Send(RECEIVER, "callback_didDismissAd", "imi");
        EXPECT_EQ(world.record->Take(),
                  (Lines{
                      "StartedCachingAd Video inmobi_default pool1_videos",
                      "CachedAd Video inmobi_default pool1_videos",
                      "ShowedAd Video inmobi_default pool1_videos home_videos",
                      "FinishedWatchingVideo Video inmobi_default pool1_videos home_videos",
                      "DismissedAd Video inmobi_default pool1_videos home_videos",
                      "StartedCachingAd Interstitial inmobi_default home_interstitials",
                      "CachedAd Interstitial inmobi_default home_interstitials",
                      "ShowedAd Interstitial inmobi_default home_interstitials home_interstitials",
                      "DismissedAd Interstitial inmobi_default home_interstitials home_interstitials",
                  }))
            << "Clicks are never reported";
    });
}

TEST(InMobiAdProvider, PaysOnlyForAnIncentiveBetweenTheShowAndTheDismissal) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("inmobi");
        Mute({"showAd"});
        world.Cache(*provider, AdType::Video, POOL1, TIER, "im1");
        world.Step();
        provider->ShowAd(AdType::Video, POOL1, AdLocations::HOME_VIDEOS, "im1");
        // It comes before callback_willShowAd, so it must not count for im1. The dismissal then
        // follows without a FinishedWatchingVideo line.
        NetworkWorld::Send(RECEIVER, "callback_didCompleteIncentive");  // Left over from an earlier ad.
        NetworkWorld::Send(RECEIVER, "callback_willShowAd", "im1");
        NetworkWorld::Send(RECEIVER, "callback_didDismissAd", "im1");
        // "gone" is no known placement, yet the failure is reported with the tier, slot and
        // location of the last show, even after its dismissal.
        NetworkWorld::Send(RECEIVER, "callback_onAdDisplayFailed", "gone");
        const Lines lines = world.record->Take();
        // The two lines about caching come first and are cut off here. The range needs at least
        // three recorded lines to be valid.
        EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
                  (Lines{
                      "ShowedAd Video inmobi_default pool1_videos home_videos",
                      "DismissedAd Video inmobi_default pool1_videos home_videos",
                      "FailedToShowAd Video inmobi_default pool1_videos home_videos",
                  }));
    });
}

TEST(InMobiAdProvider, KeepsAFailedPlacementWaitingButDropsEverythingOnAFailureItCantPlace) {
    InFreshProcess([] {
        NetworkWorld world(SETTINGS);
        const Shared<AbstractAdProvider> provider = world.Start("inmobi");
        Mute({"cacheAd"});
        world.Cache(*provider, AdType::Video, POOL1, TIER, "im1");
        // The load of im1 is still open, so the flag is cleared to let a second one wait beside
        // it.
        provider->isCaching = false;
        // The tier differs from the video's on purpose: a failure that can't be placed names
        // neither of them and reports "-".
        world.Cache(*provider, AdType::Interstitial, HOME, "inmobi_b", "imi");
        world.record->Take();
        // A failure for a known placement is reported with its tier but leaves im1 on the waiting
        // list, which is why im1 fails a second time below.
        NetworkWorld::Send(RECEIVER, "callback_didFailToLoadAd", "im1");
        // No load waits for "elsewhere", so both waiting loads fail, the video first, and the list
        // is left empty.
        NetworkWorld::Send(RECEIVER, "callback_didFailToLoadAd", "elsewhere");
        // Nothing waits for im1 any more, so this late success adds no line.
        NetworkWorld::Send(RECEIVER, "callback_didCacheAd", "im1");
        EXPECT_EQ(world.record->Take(), (Lines{
                                            "FailedToCacheAd Video inmobi_default pool1_videos",
                                            "FailedToCacheAd Video - pool1_videos",
                                            "FailedToCacheAd Interstitial - home_interstitials",
                                        }));
    });
}

TEST(InMobiAdProvider, NeedsAnAccountAndHasNothingWithoutABridge) {
    InFreshProcess([] {
        // The account is emptied before the world is built, so neither ad type is supported and no
        // bridge is made.
        Configuration::Set("ads.android.inmobiAccountId", "");
        NetworkWorld world(SETTINGS);
        EXPECT_FALSE(AbstractAdProvider::IsProviderSupportedOnPlatform("inmobi", AdType::Video));
        EXPECT_FALSE(AbstractAdProvider::IsProviderSupportedOnPlatform("inmobi", AdType::Interstitial));
        EXPECT_FALSE(Inmobi::IsInitialized());
        EXPECT_FALSE(Inmobi::HasCachedAd("im1"));
        // Without a bridge both calls do nothing and don't throw. The step gives a stray callback
        // the chance to show up before the record is found empty.
        Inmobi::CacheAd("im1");
        Inmobi::ShowAd("im1");
        world.Step();
        EXPECT_TRUE(world.record->Take().empty());
    });
}

}  // namespace
}  // namespace zemlin

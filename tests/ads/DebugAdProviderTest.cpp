/*
 * Drives the simulated ad provider by hand and checks what it reports by counting the reports.
 * Each test builds an AdsWorld without the ad system, maps the providers from its settings and
 * registers a Heard listener before the first load or start, since earlier reports would go
 * uncounted. A successful load takes scene time, so a test asks with CacheAd, runs the scene and
 * only then reads the counters.
 */
#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "ads/system/AdSettingsProvider.h"
#include "ads/system/DebugAdProvider.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// Counts what the simulated provider reports on the shared channel.
class Heard : public AdEventListenerAdapter {
public:
    void StartedCachingAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&) override {
        ++started;
    }
    void CachedAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&, bool) override { ++cached; }
    void FailedToCacheAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&) override { ++failed; }
    void FailedToInitAdProvider(const std::string&) override { ++failedToStart; }

    int started = 0;
    // Counts reports, not loads: asking for an ad that is loaded already raises this again while
    // `started` stays as it was.
    int cached = 0;
    int failed = 0;
    int failedToStart = 0;
};

TEST(DebugAdProvider, LoadsOneAdOfATypeAtATimeAndFailsOnlyWhenTold) {
    InFreshProcess([] {
        AdsWorld world(
            "[supersonic_video_cache_ids] supersonic_s:v1;v2\n[supersonic_interstitial_cache_ids] supersonic_s:i1\n",
            false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        const auto heard = MakeShared<Heard>();
        AbstractAdProvider::AddEventListener(heard);
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider("supersonic");
        ASSERT_TRUE(provider && provider->isInitialized());
        provider->CacheAd(AdType::Video, AdCacheSlots::POOL1_VIDEOS, "v1");
        provider->CacheAd(AdType::Video, AdCacheSlots::POOL2_VIDEOS, "v2");
        EXPECT_EQ(heard->started, 1) << "a second load waits while the first runs";
        world.scene().Run(1.5s);
        EXPECT_EQ(heard->cached, 1);
        EXPECT_TRUE(provider->HasCachedAd(AdType::Video, "v1"));
        provider->CacheAd(AdType::Video, AdCacheSlots::POOL1_VIDEOS, "v1");
        EXPECT_EQ(heard->cached, 2) << "an ad loaded already is reported at once";
        EXPECT_EQ(heard->started, 1);

        // The flag is static and serves for one load. The interstitial uses it up, so the v2 video
        // after it loads normally. That brings `cached` to 3 (v1 loaded, v1 reported again, v2
        // loaded) while `failed` stops at 1.
        DebugAdProvider::forceNextCacheToFail = true;
        provider->CacheAd(AdType::Interstitial, AdCacheSlots::POOL1_INTERSTITIALS, "i1");
        world.scene().Run(1.5s);
        provider->CacheAd(AdType::Video, AdCacheSlots::POOL2_VIDEOS, "v2");
        world.scene().Run(1.5s);
        EXPECT_EQ(heard->failed, 1);
        EXPECT_EQ(heard->cached, 3);
        EXPECT_FALSE(DebugAdProvider::forceNextCacheToFail);
    });
}

TEST(DebugAdProvider, NeverStartsUnderAnIdThatSaysItFails) {
    InFreshProcess([] {
        AdsWorld world("[fail-provider_video_cache_ids] fail-provider:v1;v2\n", false);
        AdSettingsProvider settings;
        AbstractAdProvider::MapAdProviders(settings);
        const auto heard = MakeShared<Heard>();
        AbstractAdProvider::AddEventListener(heard);
        const auto provider = MakeShared<DebugAdProvider>("fail-provider", false);
        // Both failures, of the start here and of the load below, are reported before the call
        // returns, so this test never runs the scene.
        provider->Initialize({});
        EXPECT_EQ(heard->failedToStart, 1);
        EXPECT_FALSE(provider->isInitialized());
        provider->CacheAd(AdType::Video, AdCacheSlots::POOL1_VIDEOS, "v1");
        EXPECT_EQ(heard->failed, 1) << "a provider that has not started fails every load";
    });
}

}  // namespace
}  // namespace zemlin

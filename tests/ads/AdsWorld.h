#pragma once

#include <string>

#include "../data/settings/SettingsServer.h"
#include "ads/AdSystemManager.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"

namespace zemlin {

/// Two video slots on one waterfall and the interstitial slot on another, served by the simulated provider, with
/// every location the tests use switched on.
inline constexpr const char* AD_SETTINGS =
    "[default_video_list] supersonic_default:1_100\n"
    "[default_interstitial_list] supersonic_default:1_100\n"
    "[supersonic_video_cache_ids] supersonic_default:v1;v2\n"
    "[supersonic_interstitial_cache_ids] supersonic_default:i1\n"
    "[ad_location_revival_videos_enabled] true\n"
    "[ad_location_earn_coins_videos_enabled] true\n"
    "[ad_location_home_interstitials_enabled] true\n"
    "[ads_grace_period] 0\n";

/// A phone whose settings server serves `settings`, an adult player who has answered the age question, and the ad
/// system made once the settings are in.
class AdsWorld {
public:
    explicit AdsWorld(const std::string& settings = AD_SETTINGS, bool create = true) {
        Configuration::Set("ads.simulatedProvider", "true");
        SaveManager::Init();
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 6, 1));
        AgeRestriction::RegisterConsent(true);
        UserSave::SetFirstInstallDate(CDateTime::UtcNow());
        server->Publish(settings);
        if (create) {
            AdSystemManager::CreateAdSystemManager();
        }
    }

    TestScene& scene() { return server->scene; }

    /// Until both video slots and the interstitial slot hold an ad.
    [[nodiscard]] bool RunUntilLoaded() {
        return scene().RunUntil([] {
            return AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_VIDEOS) &&
                   AdSystemManager::IsCachedDebug(AdCacheSlots::POOL2_VIDEOS) &&
                   AdSystemManager::IsCachedDebug(AdCacheSlots::POOL1_INTERSTITIALS);
        });
    }

    Shared<SettingsServer> server = MakeShared<SettingsServer>();
};

}  // namespace zemlin

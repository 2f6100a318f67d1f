#pragma once

#include "ads/AdLocationInfo.h"

namespace zemlin {

/// Every place in the game that asks for ads.
class AdLocations {
public:
    // TODO(ads): the other locations, and the list of them all
    /// The coin earner's video on the free-stuff screen.
    static inline const AdLocationInfo EARN_COINS_VIDEOS{"earn_coins_videos", AdType::Video};
    /// Skipping a mission for a video, from the pause screen during a run and from the challenges screen.
    static inline const AdLocationInfo SKIP_MISSION_PAUSE_VIDEOS{"skip_mission_pause_videos", AdType::Video};
    static inline const AdLocationInfo SKIP_MISSION_TOUR_VIDEOS{"skip_mission_tour_videos", AdType::Video};
    /// Reviving after a crash.
    static inline const AdLocationInfo REVIVAL_VIDEOS{"revival_videos", AdType::Video};
    /// Multiplying the prize of a mystery box.
    static inline const AdLocationInfo DOUBLE_UP_VIDEOS{"double_up_videos", AdType::Video};
    /// The welcome-back reward.
    static inline const AdLocationInfo WELCOME_BACK_VIDEOS{"welcome_back_videos", AdType::Video};
    /// The front screen's interstitials, and its quick video button.
    static inline const AdLocationInfo HOME_INTERSTITIALS{"home_interstitials", AdType::Interstitial};
    static inline const AdLocationInfo HOME_VIDEOS{"home_videos", AdType::Video};
    /// The game-over screen's interstitials, and its video that adds a coin bonus to the run.
    static inline const AdLocationInfo GAME_OVER_INTERSTITIALS{"game_over_interstitials", AdType::Interstitial};
    static inline const AdLocationInfo GAMEOVER_DOUBLE_COINS_VIDEOS{"gameover_double_coins_videos", AdType::Video};
};

}  // namespace zemlin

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
    /// The anniversary board, for one video.
    static inline const AdLocationInfo BIRTHDAY_BOARD_VIDEO{"birthday_board_video", AdType::Video};
    /// The welcome-back reward.
    static inline const AdLocationInfo WELCOME_BACK_VIDEOS{"welcome_back_videos", AdType::Video};
};

}  // namespace zemlin

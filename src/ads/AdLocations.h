#pragma once

#include <vector>

#include "ads/AdLocationInfo.h"

namespace zemlin {

/// Every place in the game that asks for ads. The ids, not the names, reach the settings and analytics.
class AdLocations {
public:
    /// Where no real place applies: debug shows, and what a provider shows before it is told.
    static inline const AdLocationInfo UNDETERMINED_LOCATION{"undetermined", AdType::Interstitial};
    /// The front screen's interstitials, and its quick video button.
    static inline const AdLocationInfo HOME_INTERSTITIALS{"home_interstitials", AdType::Interstitial};
    static inline const AdLocationInfo HOME_VIDEOS{"home_videos", AdType::Video};
    static inline const AdLocationInfo GAME_OVER_INTERSTITIALS{"game_over_interstitials", AdType::Interstitial};
    /// The coin earner's video on the free-stuff screen, and its breadcrumbs.
    static inline const AdLocationInfo EARN_COINS_VIDEOS{"earn_coins_videos", AdType::Video};
    /// Multiplying the prize of a mystery box.
    static inline const AdLocationInfo DOUBLE_UP_VIDEOS{"double_up_videos", AdType::Video};
    /// Skipping the letters of the character-name event.
    static inline const AdLocationInfo VIZUD_OVUVIVO_VIDEOS{"vizud_ovuvivo_videos", AdType::Video};
    static inline const AdLocationInfo BOARD_BUTTON_VIDEOS{"board_button_videos", AdType::Video};
    /// Reviving after a crash.
    static inline const AdLocationInfo REVIVAL_VIDEOS{"revival_videos", AdType::Video};
    /// Doubling the run's coins at game over.
    static inline const AdLocationInfo GAMEOVER_DOUBLE_COINS_VIDEOS{"double_coins_videos", AdType::Video};
    /// Consumables for a video: in the consumables popup of the menus, on the free-stuff screen, during a run.
    static inline const AdLocationInfo HOVERBOARD_POPUP_VIDEOS{"hoverboard_popup_videos", AdType::Video};
    static inline const AdLocationInfo HOVERBOARD_FREE_VIDEOS{"hoverboard_free_videos", AdType::Video};
    static inline const AdLocationInfo HOVERBOARD_RUN_VIDEOS{"hoverboard_run_videos", AdType::Video};
    /// Skipping a mission for a video, from the pause screen during a run and from the menus.
    static inline const AdLocationInfo SKIP_MISSION_PAUSE_VIDEOS{"skip_mission_pause_videos", AdType::Video};
    static inline const AdLocationInfo SKIP_MISSION_TOUR_VIDEOS{"skip_mission_tour_videos", AdType::Video};
    /// Free coins, from the free-stuff screen and from the not-enough-currency popup.
    static inline const AdLocationInfo FREE_COINS_FREE_VIDEOS{"free_coins_free_videos", AdType::Video};
    static inline const AdLocationInfo FREE_COINS_POPUP_VIDEOS{"free_coins_popup_videos", AdType::Video};
    static inline const AdLocationInfo HEADSTART_FREE_VIDEOS{"headstart_free_videos", AdType::Video};
    static inline const AdLocationInfo HEADSTART_RUN_VIDEOS{"headstart_run_videos", AdType::Video};
    static inline const AdLocationInfo SCOREBOOSTER_FREE_VIDEOS{"scorebooster_free_videos", AdType::Video};
    static inline const AdLocationInfo SCOREBOOSTER_RUN_VIDEOS{"scorebooster_run_videos", AdType::Video};
    /// The anniversary board, for one video.
    static inline const AdLocationInfo BIRTHDAY_BOARD_VIDEO{"birthday_board_video", AdType::Video};
    static inline const AdLocationInfo WELCOME_BACK_VIDEOS{"welcome_back_videos", AdType::Video};

    /// In the order above.
    static const std::vector<const AdLocationInfo*>& adLocations();
};

}  // namespace zemlin

/*
 * Lists the addresses of the header's own records, so an entry taken from the list can be compared
 * with a location that a caller names. The vector is built once, on the first call; a new location
 * has to be added here by hand.
 */
#include "ads/AdLocations.h"

namespace zemlin {

const std::vector<const AdLocationInfo*>& AdLocations::adLocations() {
    static const std::vector<const AdLocationInfo*> locations{
        &UNDETERMINED_LOCATION,        &HOME_INTERSTITIALS,        &HOME_VIDEOS,
        &GAME_OVER_INTERSTITIALS,      &EARN_COINS_VIDEOS,         &DOUBLE_UP_VIDEOS,
        &VIZUD_OVUVIVO_VIDEOS,         &BOARD_BUTTON_VIDEOS,       &REVIVAL_VIDEOS,
        &GAMEOVER_DOUBLE_COINS_VIDEOS, &HOVERBOARD_POPUP_VIDEOS,   &HOVERBOARD_FREE_VIDEOS,
        &HOVERBOARD_RUN_VIDEOS,        &SKIP_MISSION_PAUSE_VIDEOS, &SKIP_MISSION_TOUR_VIDEOS,
        &FREE_COINS_FREE_VIDEOS,       &FREE_COINS_POPUP_VIDEOS,   &HEADSTART_FREE_VIDEOS,
        &HEADSTART_RUN_VIDEOS,         &SCOREBOOSTER_FREE_VIDEOS,  &SCOREBOOSTER_RUN_VIDEOS,
        &BIRTHDAY_BOARD_VIDEO,         &WELCOME_BACK_VIDEOS,
    };
    return locations;
}

}  // namespace zemlin

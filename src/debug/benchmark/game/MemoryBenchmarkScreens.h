/*
 * Fixes at compile time which screens and popups the memory benchmark may open.
 * ZemlinMemoryBenchmark walks the array whenever one of its objects is constructed, looks each
 * name up among the popups first and then among the screens, and sorts the matches into two lists
 * that keep the array's order. A pass visits its popups before its screens, so the position of an
 * entry matters only against entries of its own kind. The array is constant data, and changing it
 * changes both the length of the benchmark and the number of samples it reserves.
 */
#pragma once

#include <string_view>

#include "ui/UIScreens.h"

namespace zemlin {

/// The screens and popups that the memory benchmark may visit, in the order of their names in `UIScreens`. It visits
/// only those that the screen-changing lists offer: a name here that neither list has is passed over.
struct MemoryBenchmarkAttribute {
    // An entry that is offered costs 30 visits in a benchmark, from 3 cycles of 10 passes each. A
    // name entered twice would be visited twice in a pass, since nothing removes duplicates. The
    // views do not own their text, so they must refer to constants that live as long as the
    // program.
    static constexpr std::string_view MarkedNames[] = {
        UIScreens::CHARACTER_SCREEN,
        UIScreens::STORE_SCREEN,
        UIScreens::FRIENDS_SCREEN,
        UIScreens::FRONT_SCREEN,
        UIScreens::LEADERBOARD_SCREEN,
        UIScreens::TOPRUN_SCREEN,
        UIScreens::AWARDS_SCREEN,
        UIScreens::UPGRADE_SCREEN,
        UIScreens::NOTEBOOK_BACKGROUND,
        UIScreens::BOARD_SCREEN,
        UIScreens::FREE_STUFF_SCREEN,
        UIScreens::CHALLENGES_SCREEN,
        UIScreens::STORE_POPUP,
        UIScreens::WELCOME_POPUP,
        UIScreens::CELEBRATION_POPUP,
        UIScreens::PRIZE_MB_POPUP_KEYS,
        UIScreens::PRIZE_SMB_POPUP_KEYS,
        UIScreens::PRIZE_MMB_POPUP,
        UIScreens::SETTINGS_POPUP,
        UIScreens::TUTORIAL_COLLECT_FROM_FRIENDS,
        UIScreens::TUTORIAL_END_GAME_MISSIONS,
        UIScreens::TUTORIAL_FACEBOOK_POPUP,
        UIScreens::TUTORIAL_HOVERBOARDS,
        UIScreens::TUTORIAL_MISSION,
        UIScreens::UPDATE_APP_POPUP,
        UIScreens::UPGRADE_POPUP,
        UIScreens::RATING_POPUP,
        UIScreens::EVENTS_POPUP,
        UIScreens::NOT_ENOUGH_CURRENCY_POPUP,
        UIScreens::COUNTRY_POPUP,
        UIScreens::TOPRUN_POPUP,
        UIScreens::SECRET_POPUP,
        UIScreens::CHARACTER_PROMOTION_POPUP,
        UIScreens::BOARD_BUNDLE_POPUP,
        UIScreens::BOARD_BUNDLE_PROMO_POPUP,
        UIScreens::BOARD_PROMOTION_POPUP,
        UIScreens::MULTI_BOARD_PROMOTION_POPUP,
        UIScreens::DUO_PROMOTION_POPUP,
        UIScreens::CONSUMABLES_POPUP,
        UIScreens::AGE_RESTRICTION_POPUP,
        UIScreens::LANGUAGE_SELECTION_POPUP,
        UIScreens::CONSENT_POPUP,
        UIScreens::WITHDRAW_CONSENT_POPUP,
        UIScreens::COUNTDOWN_POPUP,
        UIScreens::FACEBOOK_PROMOTION_POPUP,
        UIScreens::CLOUDSAVE_CELEBRATION_POPUP,
        UIScreens::CLOUDSAVE_COMPARISON_POPUP,
        UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP,
        UIScreens::CLOUDSAVE_REMINDER_POPUP,
        UIScreens::CLOUDSAVE_STATUS_POPUP,
        UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP,
        UIScreens::LEADERBOARD_POPUP,
        UIScreens::TOKEN_MYSTERY_BOX_POPUP,
        UIScreens::TOKEN_MYSTERY_BOX_PRIZES_POPUP,
        UIScreens::CONNECT_GAMECENTER_POPUP,
        UIScreens::CONFIRMATION_POPUP,
        UIScreens::BIRTHDAY_BOARD_POPUP,
        UIScreens::WELCOME_BACK_REWARD_POPUP,
    };
};

}  // namespace zemlin

#pragma once

#include <string_view>

namespace zemlin::TopRun {

/// The tournament service's operations, and the online settings of the client, each with its default.
struct Constants {
    static constexpr std::string_view ONLINESETTINGS_KEY_BASE_URL = "toprun_base_url";

    static constexpr const char* API_GET_LATEST_TOURNAMENT_ID_BY_COUNTRY =
        "/tournaments/getlatesttournamentidbycountry";
    static constexpr const char* API_GET_TOURNAMENT_BY_ID = "/tournaments/gettournamentbyid";
    static constexpr const char* API_FIND_MATCHED_PLAYERS = "/tournaments/findmatchedplayers";
    static constexpr const char* API_FIND_MATCHED_PLAYERS_BY_CURRENT_SCORE =
        "/tournaments/findmatchedplayersbycurrentscore";
    static constexpr const char* API_GET_PREVIOUS_TOURNAMENT_RESULTS_FOR_PLAYERS =
        "/tournaments/getprevioustournamentresultsforplayers";
    static constexpr const char* API_GET_PLAYERS_BY_FACEBOOK_IDS = "/facebook/getplayersbyfacebookids";
    static constexpr const char* API_FACEBOOK_LOGIN = "/facebook/login";
    static constexpr const char* API_FACEBOOK_REGISTER = "/facebook/register";
    static constexpr const char* API_CREATE_PLAYER = "/players/createplayer";
    static constexpr const char* API_GET_COUNTRY_CHANGE_DATE = "/players/getcountrychangedate";
    static constexpr const char* API_SUBMIT_SCORE = "/scores/submitscore";

    // Seconds. A short time-out fails on slow networks; a long one keeps the screens waiting.
    static constexpr std::string_view REQUEST_TIMEOUT = "toprun_request_timeout";
    static constexpr float DEFAULT_REQUEST_TIMEOUT = 10;
    static constexpr std::string_view REQUEST_MIN_BACK_OFF_TIME = "toprun_request_min_back_off_time";
    static constexpr float DEFAULT_REQUEST_MIN_BACK_OFF_TIME = 1;
    static constexpr std::string_view REQUEST_MAX_BACK_OFF_TIME = "toprun_request_max_back_off_time";
    static constexpr float DEFAULT_REQUEST_MAX_BACK_OFF_TIME = 120;
    static constexpr std::string_view REQUEST_IMAGE_TIMEOUT = "toprun_request_image_timeout";
    static constexpr float DEFAULT_REQUEST_IMAGE_TIMEOUT = 20;

    // Seconds between tournament data requests. Below a minute the service is asked on every screen.
    static constexpr std::string_view REFRESH_INTERVAL = "toprun_refresh_interval";
    static constexpr int DEFAULT_REFRESH_INTERVAL = 300;
    /// Once the end has passed and the result is awaited, which the player is watching for.
    static constexpr std::string_view REFRESH_INTERVAL_WHEN_RESULT_IS_DUE =
        "toprun_refresh_interval_when_result_is_due";
    static constexpr int DEFAULT_REFRESH_INTERVAL_WHEN_RESULT_IS_DUE = 30;
    static constexpr std::string_view FRIENDS_REFRESH_INTERVAL = "toprun_friends_refresh_interval";
    static constexpr int DEFAULT_FRIENDS_REFRESH_INTERVAL = 1800;

    /// Strangers listed beside the player, and the seconds before the service is asked again for missing ones.
    static constexpr std::string_view STRANGER_AMOUNT = "toprun_stranger_amount";
    static constexpr int DEFAULT_STRANGER_AMOUNT = 10;
    static constexpr std::string_view STRANGER_AMOUNT_RETRY_INTERVAL = "toprun_stranger_amount_retry_interval";
    static constexpr int DEFAULT_STRANGER_AMOUNT_RETRY_INTERVAL = 3600;

    /// Challengers are off at 0.
    static constexpr std::string_view CHALLENGERS_AMOUNT = "toprun_challengers_amount";
    static constexpr int DEFAULT_CHALLENGERS_AMOUNT = 0;
    /// The worst place among the listed players at which challengers are still asked for.
    static constexpr std::string_view CHALLENGERS_PLACEMENT_REQUIREMENT = "toprun_challengers_placement_requirement";
    static constexpr int DEFAULT_CHALLENGERS_PLACEMENT_REQUIREMENT = 4;
    /// Fractions of the tournament's length: in a week, from the middle of day 4 to the end of day 5.
    static constexpr std::string_view CHALLENGERS_PERIOD_NORMALIZED_START =
        "toprun_challengers_period_normalized_start";
    static constexpr double DEFAULT_CHALLENGERS_PERIOD_NORMALIZED_START = 0.5;
    static constexpr std::string_view CHALLENGERS_PERIOD_NORMALIZED_END = "toprun_challengers_period_normalized_end";
    static constexpr double DEFAULT_CHALLENGERS_PERIOD_NORMALIZED_END = 5.0 / 7.0;

    // Seconds that a friend's tournament player is trusted before being asked about again; drawn between the two, so
    // that friends are not all asked at once.
    static constexpr std::string_view FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MIN =
        "toprun_facebook_friend_public_key_expiry_min";
    static constexpr int DEFAULT_FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MIN = 86400;
    static constexpr std::string_view FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MAX =
        "toprun_facebook_friend_public_key_expiry_max";
    static constexpr int DEFAULT_FACEBOOK_FRIEND_PUBLIC_KEY_EXPIRY_MAX = 604800;
    /// Friends asked about in one request.
    static constexpr std::string_view MAX_FACEBOOK_PUBLIC_KEY_REQUESTS = "toprun_max_facebook_public_key_requests";
    static constexpr int DEFAULT_MAX_FACEBOOK_PUBLIC_KEY_REQUESTS = 20;
};

}  // namespace zemlin::TopRun

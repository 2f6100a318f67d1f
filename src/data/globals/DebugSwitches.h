/*
 * Holds switches and their accompanying values as static members of one struct, so no object is
 * needed to read them. The constexpr ones are fixed when the program is built; the static inline
 * ones are single variables shared by all files that include this header, and a change to one is
 * seen everywhere. The enums are only declared here, which keeps their headers out, and values
 * that need a named enumerator are defined in DebugSwitches.cpp.
 */
#pragma once

#include <string_view>

namespace zemlin {

// Declared without enumerators, which C++ allows because the underlying type is given. That type
// must match the one in the full definition, or the program does not compile where both are seen.
// No enumerator of these enums can be named in this header.
enum class BoardId : int;
enum class CelebrationRewardType : int;
enum class CharacterId : int;
enum class UpgradeType : int;
enum class VideoAdPrizeType : int;
enum class WelcomeBackRewardPopupState : int;

/// The build's debug switches, read as members of `Globals`. All are off in a release. Debug tools may change those
/// that are not constant; a value beside them counts only while its switch is on.
struct DebugSwitches {
    /// A bit for each service that the player is signed in to.
    enum class LogInState { Offline = 0, Facebook = 1, GameCenter = 2, Both = 3 };

    // Starting value of the prize indexes and the seed below. It is negative so that 0, the first
    // index of a list, can still be chosen as an override.
    static constexpr int NO_OVERRIDE = -1;

    /// The master switch.
    static constexpr bool DEBUG = false;

    // General
    static inline bool DEBUG_POPUP = false;
    // As a constant it can stand in a constant expression, and the compiler can drop the code
    // behind it. Turning it on takes an edit here and a rebuild of each file that includes this
    // header.
    static constexpr bool DEBUG_SETTINGS = false;
    static constexpr bool DEBUG_POPUP_TESTOLOGY = false;
    static constexpr bool DEBUG_SOCIAL_MANAGER_SERVER = false;

    // Online settings
    static inline bool DEBUG_USE_ONLINESETTINGS_TESTTIME = false;
    // Can be changed while the game runs, unlike the four constants after it.
    static inline bool DEBUG_USE_ONLINESETTINGS_SET = false;
    static constexpr bool DEBUG_USE_FAKE_ONLINE_SETTINGS = false;
    static constexpr bool DEBUG_USE_FAKE_NEW_ONLINE_SETTINGS = false;
    static constexpr bool DEBUG_OVERRIDE_ONLINE_SETTINGS_URL = false;
    static constexpr bool DEBUG_OVERRIDE_NEW_ONLINE_SETTINGS_URL = false;

    // Ownership and spending
    static constexpr bool DEBUG_FREE_PURCHASES = false;
    // The four switches for characters and boards are separate variables: setting one changes none
    // of the others.
    static inline bool DEBUG_ALL_CHARS = false;
    static inline bool DEBUG_ALL_BOARDS = false;
    static inline bool DEBUG_DISPLAY_ALL_CHARS = false;
    static inline bool DEBUG_DISPLAY_ALL_BOARDS = false;

    // Advertisements
    static inline bool DEBUG_SKIP_VIDEO_ADS = false;
    // A constant among variables: a debug tool that tries to assign it does not compile.
    static constexpr bool DEBUG_USE_TEST_AD_CONSTANTS = false;
    // Nothing in this struct ties this switch to the ones for single providers below; setting it
    // leaves them as they are, and the reverse.
    static inline bool DEBUG_INTERSTITIAL_PROVIDERS = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_CHARTBOOST = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_INMOBI = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_SUPERSONIC = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_FACEBOOK = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_MOBVISTA = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDER_SUPERAWESOME = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_GRACE_PERIOD = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_TIME_LIMIT = false;
    static inline bool DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_IMPRESSION_LIMIT = false;
    static inline bool DEBUG_INTERSTITIAL_IN_EDITOR = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_ADCOLONY = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_VUNGLE = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_TAPJOY = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_INMOBI = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_CHARTBOOST = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_SUPERSONIC = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_FACEBOOK = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_MOBVISTA = false;
    static inline bool DEBUG_VIDEOADS_PROVIDERS_SUPER_AWESOME = false;
    static inline bool DEBUG_AD_SYSTEM_SINGLE_IMPRESSION = false;
    // A function because the answer depends on the platform at run time, so it cannot be assigned
    // like its neighbours. It is true in an editor; elsewhere the configuration value has to be
    // exactly "true", so "True" or "1" leaves it off.
    static bool DEBUG_USE_DEBUG_AD_PROVIDER();
    static inline int DEBUG_INTRO_VIDEO_AD_PRIZE_INDEX = NO_OVERRIDE;
    static inline int DEBUG_RANDOM_VIDEO_AD_PRIZE_INDEX = NO_OVERRIDE;
    static inline int DEBUG_RANDOM_VIDEO_AD_PRIZE_SEED = NO_OVERRIDE;
    // Empty braces give the enum the value 0, since its enumerators are not known in this header.
    static inline VideoAdPrizeType DEBUG_VIDEO_AD_PRIZE_TYPE{};

    // Run and power-ups
    static inline bool DEBUG_DISABLE_HOVERBOARD = false;
    static inline bool DEBUG_DISABLE_JETPACK = false;
    static constexpr bool DEBUG_SKIP_TUTORIAL_IN_EDITOR = false;
    static inline bool DEBUG_CHARACTER_INVINCIBLE = false;
    static inline bool DEBUG_CHARACTER_MOVE_THROUGH_COLLIDERS = false;
    static inline bool DEBUG_USE_TIMESCALE_PAUSE_BUTTON = false;
    static inline bool DEBUG_TEST_FPS_SPIKES = false;
    static inline bool DEBUG_SHOW_HOVERBOARD_CLICK_ANIMATION_EACH_RUN = false;
    static constexpr bool DEBUG_IS_HOVERBOARD_ALWAYS_REWARDED_FOR_MYSERY_POWERUP = false;

    // Social
    static inline bool DEBUG_USE_DEBUG_LOGIN_STATE = false;
    static inline bool DEBUG_FACEBOOK_SESSION_WARNINGS = false;
    // Already set to Facebook while its switch is off, so turning on DEBUG_USE_DEBUG_LOGIN_STATE
    // alone makes Globals::GetLoginState report a Facebook login. Both is 3, the bits 1 and 2
    // together; as the enum is scoped, testing a single bit needs a cast.
    static inline LogInState DEBUG_LOGIN_STATE = LogInState::Facebook;

    // Events, rewards and promotions
    static inline bool DEBUG_USE_CELEBRATION_TESTER = false;
    static inline bool DEBUG_USE_EVENT_TESTER = false;
    static inline bool DEBUG_ENABLE_BOARD_BUNDLE = false;
    static inline bool DEBUG_IGNORE_PROMOTION_EXPIRATION = false;
    static inline bool DEBUG_LIMITED_CHARACTER_POPUP = false;
    static inline bool DEBUG_LIMITED_CHARACTER_POPUP_IGNORE_EXPIRE = false;
    static inline bool DEBUG_LIMITED_BOARD_POPUP = false;
    static inline bool DEBUG_LIMITED_BOARD_POPUP_IGNORE_EXPIRE = false;
    static inline bool DEBUG_ENABLE_GET_2_KEYS = false;
    static inline bool DEBUG_WELCOME_BACK_REWARD_POPUP_ENABLED = false;
    static constexpr bool DEBUG_USE_ENABLE_ZT_EVENT_TYPE___SUPER_MYSTERY_BOX = false;
    static constexpr bool DEBUG_USE_ENABLE_ZT_EVENT_TYPE___MYSTERY_POWER_UP = false;
    static constexpr bool DEBUG_USE_ENABLE_ZT_EVENT_TYPE___LETTER_HUNT_CHARACTER = false;
    static inline bool DEBUG_SKIP_DAILY_LETTERS = false;
    static constexpr bool DEBUG_USE_ENABLE_PLAYER_INFO___IS_ACTIVE_DAILY_LETTER_EVENT = false;
    static constexpr bool DEBUG_USE_ENABLE_PLAYER_INFO___HAS_DAILY_WORD_TIME_LEFT = false;
    static inline bool DEBUG_USE_DEBUG_DAILYWORD = false;
    // A view does not own its characters. Text assigned here must outlive its use, as a string
    // literal does; a view of a temporary string would dangle.
    static inline std::string_view DEBUG_DAILYWORD = "Day";
    // This and the two enums after it start at the value 0, whichever enumerator that is.
    static inline WelcomeBackRewardPopupState DEBUG_WELCOME_BACK_REWARD_DEBUG_STATE{};
    static inline CelebrationRewardType DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_TYPE{};
    static inline UpgradeType DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_UPGRADE_TYPE{};
    static inline int DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_AMOUNT = 0;
    // Starts at the value 0, unlike DEBUG_LIMITED_CHARACTER_TYPE below, which is given a named
    // character. The two are separate variables and do not follow each other.
    static inline CharacterId debugLimitedCharacterPopupId{};
    static inline BoardId debugLimitedBoardPopupId{};
    // Not inline, so it needs its one definition in DebugSwitches.cpp, where the enumerators can
    // be seen. It starts there as mumbaiCharacter01, and the board after it as cherry.
    static CharacterId DEBUG_LIMITED_CHARACTER_TYPE;
    static BoardId DEBUG_LIMITED_BOARD_TYPE;

    // Platform and notifications
    static inline bool DEBUG_DISABLE_NOTIFICATION_REQUEST = false;
    static inline bool DEBUG_DEVICE_UTILITY_WARNINGS = false;
    static inline bool DEBUG_ONLINE_SAVE_PEEK_ENABLED = false;
    // Takes DEBUG only as its starting value. A later change to this variable does not touch the
    // master switch.
    static inline bool DEBUG_ARE_NOTIFICATIONS_ENABLED = DEBUG;

    // Presentation, localization and tools
    static inline bool DEBUG_SHOW_FRONT_SCREEN_IF_NEW_USER = false;
    static inline bool DEBUG_SHOW_PERFORMANCE_INFO = false;
    static constexpr bool DEBUG_FORCE_SPECIFIC_LOCALE = false;
    static inline bool DEBUG_ENABLE_LOADING_DELAY = false;
    static inline bool DEBUG_USE_DEBUG_LOGS_INSTEAD_OF_FLURRY = false;
    static inline bool DEBUG_STRINGS_CLASS_WARNINGS = false;
    static inline bool DEBUG_SHADERS = false;
    static inline bool DEBUG_TEMPERATURE_METRIC_DISABLED = false;
    static inline bool DEBUG_BILLBOARDS_IMPVIZ_ENABLED = false;
    // Starts equal to DEBUG as well, so a build with the master switch on begins with this one on.
    static inline bool DEBUG_ENABLE_WATERMARK = DEBUG;
    // A view too, with the same need for text that lives long enough. Its switch,
    // DEBUG_FORCE_SPECIFIC_LOCALE, is a constant, so the locale can be changed at run time but the
    // forcing cannot be turned on then.
    static inline std::string_view DEBUG_FORCED_LOCALE = "pt-BR";
    // Half a second is in place from the start, so turning on DEBUG_ENABLE_LOADING_DELAY needs no
    // second setting.
    static inline float DEBUG_LOADING_DELAY_SECONDS = 0.5f;
};

}  // namespace zemlin

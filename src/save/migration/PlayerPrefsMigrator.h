#pragma once

#include <string>
#include <string_view>

#include "analytics/Flurry.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Copies what the previous version of the game kept in the stored preferences into the records, in numbered
/// versions. A version that fails is not marked done, and runs again at the next start. The old keys stay. Main thread
/// only.
class PlayerPrefsMigrator {
public:
    static constexpr int MIGRATE_VERSION = 1;

    // The old keys, which the previous version wrote.
    static constexpr const char* OPTION_SFX_KEY = "OPTION_SFX";
    static constexpr const char* OPTION_MUSIC_KEY = "OPTION_MUSIC";
    static constexpr const char* OPTION_TOPRUNCHALLENGERS_KEY = "OPTION_TOPRUNCHALLENGERS";
    static constexpr const char* OPTION_REMINDER_PREFERENCE_KEY = "OPTION_REMINDER_PREFERENCE";
    static constexpr const char* OPTION_REMINDER_DEFAULT_OFF_KEY = "OPTION_REMINDER_WITH_DEFAULT_OFF";
    static constexpr const char* HAS_LOGGED_GAMECENTER_LOGIN_KEY = "flurry_has_logged_gc";
    static constexpr const char* HAS_LOGGED_FACEBOOK_LOGIN_KEY = "flurry_has_logged_fb";
    static constexpr const char* HAS_LOGGED_DAILY_EVENT_SOCIAL_PREFIX = Flurry::HAS_LOGGED_DAILY_EVENT_SOCIAL_PREFIX;
    static constexpr const char* AWARD_ISNEW_KEY_PREFIX = "isAwardNew";
    static constexpr const char* AWARD_HASPAYED_OUT_KEY_PREFIX = "hasPayed";
    static constexpr const char* AWARDS_FIRST_LOADED_KEY = "awardsFirstLoaded";
    static constexpr const char* KEY_FIRST_TIME_RUN = "SetShouldShowPopupToFalse";
    static constexpr const char* BREADCRUMBS_KEY = "breadcrumbs";
    static constexpr const char* LAST_EVENT_TYPE_SHOWN_KEY = "lastEventTypeShown";
    static constexpr const char* LAST_EVENT_SHOWN_TIMESTAMP_KEY = "lastEventShownTimestamp";
    static constexpr const char* LAST_SEEN_BUNDLE_VERSION_KEY = "lastSeenBundleVersionKey";
    static constexpr const char* PrefsKeyPersistedSessionEventNumber = "SessionEventNumber";

    static bool CanMigrate();
    /// Every version above the stored one, then a save, whatever happened.
    static void Migrate();
    static bool HasPlayerPrefsKey(std::string_view key);
    /// The migration runs again at the next start.
    static void ResetMigratedVersion();
    /// The old keys are kept, so this removes nothing.
    static void TryCleanPlayerPrefsKeys();
};

}  // namespace zemlin

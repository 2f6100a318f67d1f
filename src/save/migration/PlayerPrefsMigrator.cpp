/*
 * Copies old preference values into the save records, each value only when its key is present.
 * `Migrate` runs the versions above the stored number, and `MigrateVersion1` does the copying,
 * with small helpers for flags, reminders and breadcrumbs. The key lookups go through
 * `HasPlayerPrefsKey`, which also notes the key in the shared `state`. When something throws,
 * `LogMigrationFail` reads that note to report how far the copying got.
 */
#include "save/migration/PlayerPrefsMigrator.h"

#include "analytics/Flurry.h"
#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/MigrationSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "storage/json/JsonParser.h"
#include "storage/mapper/JsonObject.h"

namespace zemlin {

namespace {

struct MigratorState {
    // Written by `HasPlayerPrefsKey` before it looks the key up, so after an exception it names
    // the last key that was checked, whether or not that key was there.
    std::string lastKeyRead;
};

constinit FirstUse<MigratorState> state;

/// The daily social events that the old game logged, under the key that the new one uses.
constexpr const char* DAILY_SOCIAL_EVENTS[] = {Flurry::EVENT_SOCIAL_GC_FRIENDS_RETRIEVED,
                                               Flurry::EVENT_SOCIAL_FACEBOOK_FRIENDS_RETRIEVED,
                                               Flurry::EVENT_SOCIAL_FRIENDS_CONSOLIDATED};

/// Only when the old game wrote it, and then as a flag.
void CopyFlag(const std::string& key, void (*write)(bool), int fallback = 0) {
    // An absent key leaves the record untouched, so `fallback` doesn't stand in for a missing key.
    if (PlayerPrefsMigrator::HasPlayerPrefsKey(key)) {
        write(Preferences::Integer(key, fallback) != 0);
    }
}

void CopyFlagInto(OrderedMap<AwardId, bool>& flags, AwardId award, const std::string& key, int fallback) {
    if (PlayerPrefsMigrator::HasPlayerPrefsKey(key)) {
        flags[award] = Preferences::Integer(key, fallback) != 0;
    }
}

// The explicit preference wins: when its key exists, the default-off key isn't looked at.
// Otherwise only a stored 1 under the default-off key writes anything. A 0 there leaves the record
// as it was.
void MigrateReminders() {
    using Migrator = PlayerPrefsMigrator;
    if (Migrator::HasPlayerPrefsKey(Migrator::OPTION_REMINDER_PREFERENCE_KEY)) {
        PreferencesSave::SetLocalNotificationsEnabled(Preferences::Integer(Migrator::OPTION_REMINDER_PREFERENCE_KEY));
    } else if (Migrator::HasPlayerPrefsKey(Migrator::OPTION_REMINDER_DEFAULT_OFF_KEY) &&
               Preferences::Integer(Migrator::OPTION_REMINDER_DEFAULT_OFF_KEY, 0) == 1) {
        PreferencesSave::SetLocalNotificationsEnabled(1);
    }
}

// A field that is missing from the JSON keeps the value that a new `BreadcrumbSave` starts with.
BreadcrumbSave ReadBreadcrumbs(const std::string& text) {
    const Value tree = JsonParser::DeserializeDom(text);
    if (!tree.IsMap()) {
        // Nothing in `MigrateVersion1` catches this, so it ends the whole version: the event,
        // bundle version and session keys that follow aren't copied in this run.
        throw FormatError("The breadcrumbs are not a JSON object.");
    }
    const JsonObject json(tree);
    BreadcrumbSave crumbs;
    crumbs.lastDailyWord = json.Get<std::string>("lastDailyWord", crumbs.lastDailyWord);
    crumbs.weeklyHuntPeriodExpireDateTicks =
        json.Get<std::int64_t>("weeklyHuntPeriodExpireDateTicks", crumbs.weeklyHuntPeriodExpireDateTicks);
    crumbs.lastMissionSet = json.Get<int>("lastMissionSet", crumbs.lastMissionSet);
    return crumbs;
}

// Each step assigns a value instead of adding to one, so running the steps again after a failed
// attempt doesn't pile anything up. The order matters only on failure: what comes before the throw
// has been copied, what comes after hasn't.
void MigrateVersion1() {
    using Migrator = PlayerPrefsMigrator;
    CopyFlag(Migrator::OPTION_SFX_KEY, &PreferencesSave::SetSoundEffectsEnabled);
    CopyFlag(Migrator::OPTION_MUSIC_KEY, &PreferencesSave::SetMusicEnabled);
    CopyFlag(Migrator::OPTION_TOPRUNCHALLENGERS_KEY, &PreferencesSave::SetTopRunChallengersEnabled);
    MigrateReminders();
    CopyFlag(Migrator::HAS_LOGGED_GAMECENTER_LOGIN_KEY, &AnalyticsSave::SetHasLoggedGameCenterLogin);
    CopyFlag(Migrator::HAS_LOGGED_FACEBOOK_LOGIN_KEY, &AnalyticsSave::SetHasLoggedFacebookLogin);
    for (const char* event : DAILY_SOCIAL_EVENTS) {
        // The old game kept one key for each event, made of the prefix and the event's name. The
        // record is keyed by the event name alone.
        const std::string key = std::string(Migrator::HAS_LOGGED_DAILY_EVENT_SOCIAL_PREFIX) + event;
        if (Migrator::HasPlayerPrefsKey(key)) {
            AnalyticsSave::hasLoggedFlurryDailyEventSocial()[event] = Preferences::Integer(key);
        }
    }
    for (const AwardId award : EnumValues<AwardId>()) {
        // The key is the prefix directly followed by the award's enum name, with no separator, so
        // renaming an `AwardId` member would stop its old key from being found.
        CopyFlagInto(PlayerSave::awardIsNew(), award, Migrator::AWARD_ISNEW_KEY_PREFIX + EnumName(award), 1);
        CopyFlagInto(PlayerSave::awardHasPayedOut(), award, Migrator::AWARD_HASPAYED_OUT_KEY_PREFIX + EnumName(award),
                     0);
    }
    CopyFlag(Migrator::AWARDS_FIRST_LOADED_KEY, &PlayerSave::SetAwardsFirstLoaded);
    // The key's presence alone is the answer. Its value isn't read.
    if (Migrator::HasPlayerPrefsKey(Migrator::KEY_FIRST_TIME_RUN)) {
        UserSave::SetHasUserRunAppBefore(true);
    }
    if (Migrator::HasPlayerPrefsKey(Migrator::BREADCRUMBS_KEY)) {
        UserSave::SetBreadcrumbs(ReadBreadcrumbs(Preferences::Text(Migrator::BREADCRUMBS_KEY)));
    }
    if (Migrator::HasPlayerPrefsKey(Migrator::LAST_EVENT_TYPE_SHOWN_KEY)) {
        const std::string name = Preferences::Text(Migrator::LAST_EVENT_TYPE_SHOWN_KEY);
        // A name that matches no `ZTEventType` is skipped and isn't treated as a failure, so the
        // version can still be marked done.
        if (const std::optional<ZTEventType> type = MigrationSave::MemberNamed<ZTEventType>(name)) {
            UserSave::SetLastEventTypeShown(*type);
        }
    }
    if (Migrator::HasPlayerPrefsKey(Migrator::LAST_EVENT_SHOWN_TIMESTAMP_KEY)) {
        const std::string text = Preferences::Text(Migrator::LAST_EVENT_SHOWN_TIMESTAMP_KEY);
        // Read by the rules of the current culture. Text that can't be parsed that way leaves the
        // stored timestamp alone.
        if (const std::optional<DateTime> shown = DateTime::TryParse(text, Culture::Current())) {
            UserSave::SetLastEventShownTimestamp(*shown);
        }
    }
    if (Migrator::HasPlayerPrefsKey(Migrator::LAST_SEEN_BUNDLE_VERSION_KEY)) {
        UserSave::SetLastSeenBundleVersion(Preferences::Text(Migrator::LAST_SEEN_BUNDLE_VERSION_KEY));
    }
    if (Migrator::HasPlayerPrefsKey(Migrator::PrefsKeyPersistedSessionEventNumber)) {
        QuexAnalyticsSave::SetPersistedSessionEventNumber(
            Preferences::Integer(Migrator::PrefsKeyPersistedSessionEventNumber));
    }
}

// Reads the bundle version straight from `Preferences`: going through `HasPlayerPrefsKey` would
// overwrite `lastKeyRead`, to which `key` is a reference, and the report would name the wrong key.
void LogMigrationFail(const std::exception& error) {
    const std::string& key = state->lastKeyRead;
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_MIGRATION_ERROR_PLAYERPREFS,
                                          {{Flurry::EVENT_ARGKEY_MIGRATION_ERROR_TYPE, ErrorTypeName(error)},
                                           {Flurry::EVENT_ARGKEY_MIGRATION_ERROR_LAST_KEY, key},
                                           {Flurry::EVENT_ARGKEY_MIGRATION_SOURCE_VERSION,
                                            Preferences::Text(PlayerPrefsMigrator::LAST_SEEN_BUNDLE_VERSION_KEY)},
                                           {ErrorTypeName(error), key}});
}

}  // namespace

bool PlayerPrefsMigrator::CanMigrate() {
    return UserSave::migratedPlayerPrefsVersion() != MIGRATE_VERSION;
}

void PlayerPrefsMigrator::Migrate() {
    try {
        // With 0 stored, the loop runs once for version 1 and then stores 1. With 1 stored, it
        // would start at 2 and do nothing.
        for (int version = UserSave::migratedPlayerPrefsVersion() + 1; version <= MIGRATE_VERSION; ++version) {
            MigrateVersion1();  // The only version so far.
            // Must come after the copying: a throw skips this line, and the old number is what
            // makes the version run again.
            UserSave::SetMigratedPlayerPrefsVersion(version);
        }
    } catch (const std::exception& error) {
        LogMigrationFail(error);
    }
    // Outside the `try`, so that values copied before a failure are saved too.
    SaveManager::Save();
}

bool PlayerPrefsMigrator::HasPlayerPrefsKey(std::string_view key) {
    state->lastKeyRead = key;
    return Preferences::Has(key);
}

void PlayerPrefsMigrator::ResetMigratedVersion() {
    UserSave::SetMigratedPlayerPrefsVersion(0);
}

void PlayerPrefsMigrator::TryCleanPlayerPrefsKeys() {
    // Nothing: the old keys stay where the old version of the game left them.
}

}  // namespace zemlin

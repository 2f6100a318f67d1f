/*
 * Runs an attempt at moving the previous version's files into the active save game. CanMigrate is
 * the gate; Migrate loads everything into one PlayerInfoData, passes it to the steps and then
 * saves. The TryLoad and Load helpers turn stored texts into typed values. The last keys read and
 * the ledger sit in one state shared by all calls, so attempts must not overlap. An exception
 * during loading, the steps or saving is caught in Migrate and logged with the last key.
 */
#include "save/migration/PlayerInfoMigrator.h"

#include <algorithm>
#include <memory>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "save/facades/UserSave.h"
#include "save/migration/MigrationLedger.h"
#include "save/migration/PlayerPrefsMigrator.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "storage/files/FileUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct MigratorState {
    Migration::Key lastKeyRead = {};
    std::string lastInterstitialStatsKey;
    std::unique_ptr<MigrationLedger> ledger;
};

constinit FirstUse<MigratorState> state;

constexpr char INVARIANT_GROUP_SEPARATOR = ',';

std::optional<std::string> TextOf(const PlayerInfoData& data, Migration::Key key) {
    // Set before the lookup, so a failure report names this key even when it is absent or its text
    // can't be converted.
    state->lastKeyRead = key;
    const auto found = data.mainPlayerInfoData.find(key);
    return found == data.mainPlayerInfoData.end() ? std::nullopt : std::optional(found->second);
}

// For the array loaders, where an empty text means the default value and not an array with one
// empty piece.
std::optional<std::string> NonEmptyTextOf(const PlayerInfoData& data, Migration::Key key) {
    std::optional<std::string> text = TextOf(data, key);
    return text && !text->empty() ? text : std::nullopt;
}

}  // namespace

bool PlayerInfoMigrator::CanMigrate() {
    std::string path;
    // The order matters: TryGetLoadPaths fills the path that the file search then uses.
    return !UserSave::hasMigratedPlayerInfo() && TryGetLoadPaths(path) &&
           !FileUtil::GetFilesForPath(path, false).empty();
}

void PlayerInfoMigrator::Migrate() {
    // Replacing the ledger loses no entries, since they live in the save records, and lets it take
    // in the old preference again if the records hold none.
    state->ledger = std::make_unique<MigrationLedger>(FINISHED_ENTRIES_KEY);
    state->lastInterstitialStatsKey.clear();
    try {
        const PlayerInfoData data = LoadPlayerInfoData();
        // In this order: a braced list is evaluated from left to right.
        const bool counted[] = {MigrateInventorySave(data), MigratePowerups(data),          MigrateUpgrades(data),
                                MigratePlayerSave(data),    MigrateQuexAnalyticsSave(data), MigrateAdsSave(data),
                                MigrateEventsSave(data),    MigratePreferencesSave(data),   MigrateAnalyticsSave(data),
                                MigrateUserSave(data),      MigrateOnboardingSave(data)};
        // These two have no say in whether the migration counts as finished, though an exception
        // from either still ends the attempt before the flag is set.
        MigrateTopRunSave(data);
        MigrateSocialSave(data);
        // The results were gathered first so that one false does not keep later steps from
        // running; a chain of && would stop there. The flag is set before the save below so that
        // it is written along with the migrated values.
        if (std::ranges::all_of(counted, std::identity())) {
            UserSave::SetHasMigratedPlayerInfo(true);
        }
        // Also after a failure, so that the next attempt finds on disk everything that the ledger says is done. A
        // record that could not be written takes its part of the ledger along, and is brought over again.
        if (SaveManager::Save()) {
            Ledger().Saved();
            // Saved() has just copied the cloud entries into the local record in memory, so that
            // record needs this second write.
            SaveManager::ActiveSaveGame().Save();
        }
    } catch (const std::exception& error) {
        LogMigrationFail(EnumName(state->lastKeyRead), error);
    }
}

Migration::Key PlayerInfoMigrator::lastKeyRead() {
    return state->lastKeyRead;
}

const std::string& PlayerInfoMigrator::lastInterstitialStatsKey() {
    return state->lastInterstitialStatsKey;
}

// A missing key and a stored null give the same nullopt. The key is noted in either case, for use
// in error messages.
std::optional<Value> PlayerInfoMigrator::InterstitialStatsTryGetValueNotNull(const ValueMap& json,
                                                                             std::string_view key) {
    state->lastInterstitialStatsKey = key;
    const Value* value = json.Find(key);
    return value && !value->IsNull() ? std::optional(*value) : std::nullopt;
}

MigrationLedger& PlayerInfoMigrator::Ledger() {
    // Lets a step reach the ledger without a preceding call of Migrate.
    if (!state->ledger) {
        state->ledger = std::make_unique<MigrationLedger>(FINISHED_ENTRIES_KEY);
    }
    return *state->ledger;
}

// nullopt covers both a missing key and text that is no number, so a caller can't tell them apart.
// Spaces around the number do no harm: " 12 " gives 12.
std::optional<int> PlayerInfoMigrator::TryLoadInt(const PlayerInfoData& data, Migration::Key key) {
    const std::optional<std::string> text = TextOf(data, key);
    return text ? TryParseNumber<int>(Text::Trimmed(*text)) : std::nullopt;
}

// For values beyond int, which ends at 2147483647; 3000000000 fits here.
std::optional<std::int64_t> PlayerInfoMigrator::TryLoadLong(const PlayerInfoData& data, Migration::Key key) {
    const std::optional<std::string> text = TextOf(data, key);
    return text ? TryParseNumber<std::int64_t>(Text::Trimmed(*text)) : std::nullopt;
}

std::optional<float> PlayerInfoMigrator::TryLoadFloat(const PlayerInfoData& data, Migration::Key key) {
    const std::optional<std::string> text = TextOf(data, key);
    // The engine's reader also takes group separators, which would read a comma culture's "0,5" as 5.
    if (!text || text->find(INVARIANT_GROUP_SEPARATOR) != std::string::npos) {
        return std::nullopt;
    }
    return TryParseNumber<float>(Text::Trimmed(*text));
}

std::optional<bool> PlayerInfoMigrator::TryLoadBool(const PlayerInfoData& data, Migration::Key key) {
    const std::optional<std::string> text = TextOf(data, key);
    return text ? TryParseBool(*text) : std::nullopt;
}

// An empty stored text comes back as empty text, not as nullopt, unlike in the array loaders.
std::optional<std::string> PlayerInfoMigrator::TryLoadString(const PlayerInfoData& data, Migration::Key key) {
    return TextOf(data, key);
}

std::optional<DateTime> PlayerInfoMigrator::TryLoadDateTime(const PlayerInfoData& data, Migration::Key key) {
    const std::optional<std::string> text = TextOf(data, key);
    if (!text) {
        return std::nullopt;
    }
    // The device's culture goes first, so a text that both readings accept, such as one with day
    // and month in doubt, gets the device's meaning. The second reading is for text that the first
    // rejects.
    const std::optional<DateTime> onDevice = DateTime::TryParse(*text, Culture::Current());
    return onDevice ? onDevice : DateTime::TryParse(*text);
}

std::vector<int> PlayerInfoMigrator::LoadIntArray(const PlayerInfoData& data, Migration::Key key,
                                                  std::vector<int> defaultValue) {
    const std::optional<std::string> text = NonEmptyTextOf(data, key);
    return text ? Globals::convertAllStringToInt(Text::Split(*text, MigrationSave::DATA_VALUE_GROUP_SEPARATOR))
                : std::move(defaultValue);
}

std::vector<bool> PlayerInfoMigrator::LoadBoolArray(const PlayerInfoData& data, Migration::Key key,
                                                    std::vector<bool> defaultValue) {
    const std::optional<std::string> text = NonEmptyTextOf(data, key);
    return text ? Globals::convertAllStringToBool(Text::Split(*text, MigrationSave::DATA_VALUE_GROUP_SEPARATOR))
                : std::move(defaultValue);
}

// Matches kinds by the enum member's name, not by number, so the two enums may number their
// members differently.
OrderedMap<UpgradeType, int> PlayerInfoMigrator::ConvertLegacyPowerupsToUpgrades(
    const OrderedMap<PowerupTypeLegacy, int>& legacyPowerups) {
    OrderedMap<UpgradeType, int> upgrades;
    for (const auto& [legacy, amount] : legacyPowerups) {
        if (legacy == PowerupTypeLegacy::_notset) {
            continue;
        }
        // The short head start is gone; what the player had of it becomes the long one.
        const std::optional<UpgradeType> type = legacy == PowerupTypeLegacy::headstart500
                                                    ? UpgradeType::headstart2000
                                                    : MigrationSave::MemberNamed<UpgradeType>(EnumName(legacy));
        // A kind without a namesake is reported to analytics and left out; the others are still
        // converted.
        if (!type) {
            Flurry::LogEventWithAParameter(Flurry::EVENT_MIGRATION_UNHANDLED_UPGRADES,
                                           Flurry::EVENT_ARGKEY_MIGRATION_UNHANDLED_UPGRADES, EnumName(legacy));
            continue;
        }
        // Adds instead of assigning, because two kinds can end up as one upgrade: 3 of
        // headstart500 and 2 of a kind named headstart2000 make 5, in whichever order they come.
        upgrades[*type] += amount;
    }
    return upgrades;
}

void PlayerInfoMigrator::LogMigrationFail(const std::string& key, const std::exception& error) {
    const std::string description = DescribeError(error);
    QuexDebug::LogError(Format("Exception while migrating, lastKey: '{0}'\n{1}", key, description));
    // In the last pair the error's type serves as the parameter name and the key as its value, so
    // the event shows which keys go with each type of error.
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_MIGRATION_ERROR_PLAYERINFO,
                                          {{Flurry::EVENT_ARGKEY_MIGRATION_ERROR_TYPE, description},
                                           {Flurry::EVENT_ARGKEY_MIGRATION_ERROR_LAST_KEY, key},
                                           {Flurry::EVENT_ARGKEY_MIGRATION_SOURCE_VERSION,
                                            Preferences::Text(PlayerPrefsMigrator::LAST_SEEN_BUNDLE_VERSION_KEY)},
                                           {ErrorTypeName(error), key}});
}

}  // namespace zemlin

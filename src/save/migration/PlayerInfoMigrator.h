#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/time/DateTime.h"
#include "save/facades/MigrationSave.h"
#include "save/migration/PlayerInfoData.h"

namespace zemlin {

class ByteReader;
class ByteWriter;
class MigrationLedger;
struct CharacterNameEventData;
struct InterstitialStats;

/// Brings the progress of the previous version of the game into the records, once.
///
/// That version kept most of it in "playerdata", a checksummed map of named texts and two power-up tables, beside
/// three JSON files of the tournaments, a file of friends and one of interstitial limits. The migration reads them all,
/// writes every value that it knows through the facades, and saves. The old files are never changed.
///
/// A step that fails is reported, and the whole migration runs again at the next start, until every step succeeds.
/// What an attempt brought over is noted beside the save, so that a later attempt only brings over what is still
/// missing and never undoes what the player has done since. Main thread only.
class PlayerInfoMigrator {
public:
    static constexpr int VERSION = 1;

    static constexpr const char* PLAYERDATA_FILE = "playerdata";
    static constexpr const char* TOPRUN_MANAGER_FILE = "toprun_manager";
    static constexpr const char* TOPRUN_PLAYER_IDS_FILE = "toprun_playerids";
    static constexpr const char* TOPRUN_RANKS_FILE = "toprun_ranks";
    static constexpr const char* SOCIAL_DATA_FILE = "socialdata";
    static constexpr const char* AD_SYSTEM_FOLDER = "AdSystem";
    static constexpr const char* AD_SYSTEM_FILE = "showlimits";

    // Each file verifies only with its own salt. That of the friends is the social backend's, `Globals::SERVER_SALT`.
    static constexpr ConfigValue PLAYERDATA_SALT{"legacy.playerdataSalt",
                                                 "Zm4Qt7Lx2Vb9Nc3Rk8Wd1Hs6Jp0Gy5Fa2Eu7Io4Tr9Xe3Ql8Ob1"};
    static constexpr ConfigValue TOPRUN_SALT{"legacy.toprunSalt", "t7vQ2#mX9kL4pR8sW1nB6cZ3hJ5dF0"};
    static constexpr ConfigValue AD_SYSTEM_SALT{"legacy.showlimitsSalt", "neverShowMoreAdsThanTheRunnerCanTake"};

    /// The stored preference where earlier versions noted what their attempts brought over.
    static constexpr const char* FINISHED_ENTRIES_KEY = "PlayerInfoMigration_finishedEntries";

    static bool CanMigrate();
    static void Migrate();

    // The legacy files. Loading throws for a missing, damaged or unreadable "playerdata"; the others read as none.

    static PlayerInfoData LoadPlayerInfoData();
    static void SavePlayerInfoData(const PlayerInfoData& data);
    /// A map, or null.
    static Value LoadTopRunJsonFile(const std::string& name);
    /// Null deletes the file.
    static void SaveTopRunJsonFile(const std::string& name, const Value& json);
    static std::optional<OrderedMap<std::string, Shared<FriendStatus>>> LoadSocialDataFile();
    static OrderedMap<std::string, Shared<FriendStatus>> ReadSocialData(ByteReader& reader);
    static void SaveSocialDataFile(const std::optional<OrderedMap<std::string, Shared<FriendStatus>>>& friends);
    static void WriteSocialData(ByteWriter& writer, const OrderedMap<std::string, Shared<FriendStatus>>& friends);
    static Value LoadAdSystemDataFile();
    /// Null writes nothing.
    static void SaveAdSystemDataFile(const Value& json);

    /// False when the user-data path is unknown.
    static bool TryGetLoadPaths(std::string& path);
    static std::string GetSavePath();
    static std::string GetSocialDataSavePath();
    /// Empty when the user-data path is unknown.
    static std::string GetAdSystemFolderPath();
    static std::string GetAdSystemFilePath();

    // The steps, in the order in which they run. Each answers whether it finished; what it wrote before a failure
    // stays written.

    static bool MigrateInventorySave(const PlayerInfoData& data);
    static bool MigratePowerups(const PlayerInfoData& data);
    static bool MigrateUpgrades(const PlayerInfoData& data);
    static bool MigratePlayerSave(const PlayerInfoData& data);
    static bool MigrateQuexAnalyticsSave(const PlayerInfoData& data);
    static bool MigrateAdsSave(const PlayerInfoData& data);
    static bool MigrateEventsSave(const PlayerInfoData& data);
    static bool MigratePreferencesSave(const PlayerInfoData& data);
    static bool MigrateAnalyticsSave(const PlayerInfoData& data);
    static bool MigrateUserSave(const PlayerInfoData& data);
    static bool MigrateOnboardingSave(const PlayerInfoData& data);
    // A failure of these two is reported, but does not hold the migration back.
    static bool MigrateTopRunSave(const PlayerInfoData& data);
    static bool MigrateSocialSave(const PlayerInfoData& data);

    // The readers of the main map. Each notes its key for the failure report, and answers none for a missing key or a
    // text that does not parse.

    static std::optional<int> TryLoadInt(const PlayerInfoData& data, Migration::Key key);
    static std::optional<std::int64_t> TryLoadLong(const PlayerInfoData& data, Migration::Key key);
    static std::optional<float> TryLoadFloat(const PlayerInfoData& data, Migration::Key key);
    static std::optional<bool> TryLoadBool(const PlayerInfoData& data, Migration::Key key);
    static std::optional<std::string> TryLoadString(const PlayerInfoData& data, Migration::Key key);
    /// The device's culture has the last word.
    static std::optional<DateTime> TryLoadDateTime(const PlayerInfoData& data, Migration::Key key);
    template <DescribedEnum E>
    static std::optional<E> TryLoadEnum(const PlayerInfoData& data, Migration::Key key) {
        const std::optional<std::string> text = TryLoadString(data, key);
        return text ? MigrationSave::MemberNamedOrNumbered<E>(*text) : std::nullopt;
    }
    /// A missing or empty text gives the default. One piece that does not parse throws.
    static std::vector<int> LoadIntArray(const PlayerInfoData& data, Migration::Key key, std::vector<int> defaultValue);
    static std::vector<bool> LoadBoolArray(const PlayerInfoData& data, Migration::Key key,
                                           std::vector<bool> defaultValue);

    /// Merges the legacy amounts by the types that they stand for now, and drops what has no type now.
    static OrderedMap<UpgradeType, int> ConvertLegacyPowerupsToUpgrades(
        const OrderedMap<PowerupTypeLegacy, int>& legacyPowerups);
    /// "Diamond=3;Goldbar=1". Throws for an entry without a value.
    static void MigrateStatistics(const std::string& text);
    /// A text that does not read gives a fresh record.
    static Shared<CharacterNameEventData> DeserializeCharacterEventDataFromJson(const std::string& json);
    static std::optional<Value> InterstitialStatsTryGetValueNotNull(const ValueMap& json, std::string_view key);
    static void LogMigrationFail(const std::string& key, const std::exception& error);

    // Where the last failure happened.
    static Migration::Key lastKeyRead();
    /// Empty until a key of "showlimits" was read.
    static const std::string& lastInterstitialStatsKey();

    /// What this attempt and the earlier ones have brought over.
    static MigrationLedger& Ledger();

private:
    /// The character that signing in to the social network paid for.
    static constexpr CharacterId SOCIAL_LOGIN_CHARACTER = CharacterId::facebookRewardCharacter01;

    static void PaySocialLoginBonus(const PlayerInfoData& data);
    static Shared<InterstitialStats> ReadInterstitialStats(const ValueMap& json);
    static Shared<CharacterNameEventData> ReadCharacterNameEventData(const Value& json);
};

}  // namespace zemlin

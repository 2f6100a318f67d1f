/*
 * Reads and writes the files of the previous game version, turning them into one PlayerInfoData
 * and back. The main file is a binary stream and must load, while the top run, social and ad files
 * are separate and may be absent. Every load and its matching save have to agree on path, salt and
 * field order, since the binary streams carry no field names. The path helpers come in two kinds:
 * some return an empty text when the device gives no folder, others let the error through.
 */
#include "data/globals/Globals.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "net/device/DeviceUtility.h"
#include "save/migration/PlayerInfoMigrator.h"
#include "storage/files/FileUtil.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoJson.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {

namespace {

constexpr std::uint8_t SOCIAL_DATA_VERSION = 2;  ///< Version 1 lacks the second copy of each poke time.
constexpr const char* LIST_VERSION_KEY = "listVersionForID";

/// Empty when the device cannot say.
std::string UserDataPath() {
    try {
        return DeviceUtility::GetUserDataPath();
    } catch (const InvalidOperationError&) {
        return "";
    }
}

// Returns empty text for an unknown folder instead of the bare name, which would otherwise pass
// for a relative path.
std::string PathInUserData(std::string_view name) {
    const std::string folder = UserDataPath();
    return folder.empty() ? "" : Paths::Combine(folder, name);
}

// A top-level array, number or text becomes null too, which keeps the rule that PlayerInfoData
// holds objects or null.
Value AsObject(Value json) {
    return json.IsMap() ? json : Value();
}

std::int32_t ReadCount(ByteReader& reader) {
    const auto count = reader.Read<std::int32_t>();
    // Without this check a count of -1 would skip the loop in ReadSocialData, and a damaged file
    // would pass for an empty friend list.
    if (count < 0) {
        throw IoError("The file declares a negative count.");
    }
    return count;
}

/// The file holds the versions as "id:version," for each waterfall; a map in memory becomes that text again.
Value ListVersionsAsText(const Value& versions) {
    // A value that is text already, as it is after loading, goes back unchanged.
    if (!versions.IsMap()) {
        return versions;
    }
    std::string text;
    // A text version is appended bare, since serializing it would add quotes. With a at 3 and b at
    // "7" the result is a:3,b:7, including the last comma.
    for (const auto& [id, version] : versions.AsMap()) {
        text.append(id)
            .append(":")
            .append(version.IsText() ? version.AsText() : TarvoJson::Serialize(version))
            .append(",");
    }
    return text;
}

}  // namespace

// True means that the folder is known, not that the file exists; CanMigrate looks for the files
// itself.
bool PlayerInfoMigrator::TryGetLoadPaths(std::string& path) {
    path = PathInUserData(PLAYERDATA_FILE);
    return !path.empty();
}

// Asks the device directly, so an InvalidOperationError reaches the caller instead of turning into
// an empty path.
std::string PlayerInfoMigrator::GetSavePath() {
    return Paths::Combine(DeviceUtility::GetUserDataPath(), PLAYERDATA_FILE);
}

std::string PlayerInfoMigrator::GetSocialDataSavePath() {
    return Paths::Combine(DeviceUtility::GetUserDataPath(), SOCIAL_DATA_FILE);
}

std::string PlayerInfoMigrator::GetAdSystemFolderPath() {
    return PathInUserData(AD_SYSTEM_FOLDER);
}

std::string PlayerInfoMigrator::GetAdSystemFilePath() {
    return Paths::Combine(GetAdSystemFolderPath(), AD_SYSTEM_FILE);
}

// A failure of the main file leaves through an exception and ends the attempt. The companion files
// mostly come back as null or nullopt instead, so their loss does not hold up the rest.
PlayerInfoData PlayerInfoMigrator::LoadPlayerInfoData() {
    std::string path;
    if (!TryGetLoadPaths(path)) {
        throw InvalidOperationError("File path invalid");
    }
    BufferStream payload(FileUtil::Load(path, PLAYERDATA_SALT.Get()));
    ByteReader reader(payload);
    // Read only to move past it; without this the first dictionary would start at the wrong byte.
    reader.Read<std::int32_t>();  // The version, which has never changed.

    PlayerInfoData data;
    // Same order as the writes in SavePlayerInfoData. Amounts and tiers have the same type, so
    // swapping these lines would still compile and would exchange the two.
    data.mainPlayerInfoData = FileUtil::ReadEnumStringDictionary<Migration::Key>(reader);
    data.upgradeAmounts = FileUtil::ReadEnumIntDictionary<PowerupTypeLegacy>(reader);
    data.upgradeTiers = FileUtil::ReadEnumIntDictionary<PowerupTypeLegacy>(reader);
    data.topRunManager = LoadTopRunJsonFile(TOPRUN_MANAGER_FILE);
    data.topRunPlayerIds = LoadTopRunJsonFile(TOPRUN_PLAYER_IDS_FILE);
    data.topRunRanks = LoadTopRunJsonFile(TOPRUN_RANKS_FILE);
    data.socialData = LoadSocialDataFile();
    data.adSystemData = LoadAdSystemDataFile();
    return data;
}

void PlayerInfoMigrator::SavePlayerInfoData(const PlayerInfoData& data) {
    BufferStream payload;
    ByteWriter writer(payload);
    writer.Write<std::int32_t>(VERSION);
    FileUtil::WriteEnumStringDictionary(writer, data.mainPlayerInfoData);
    FileUtil::WriteEnumIntDictionary(writer, data.upgradeAmounts);
    FileUtil::WriteEnumIntDictionary(writer, data.upgradeTiers);
    // Of the files saved here, this is the one that gets redundant files and backup slots.
    FileUtil::Save(GetSavePath(), payload.Contents(), PLAYERDATA_SALT.Get(), 0, FileUtil::TO_THE_END,
                   {Globals::PLAYERINFO_REDUNDANT_FILES, Globals::PLAYERINFO_BACKUP_SLOTS});

    SaveTopRunJsonFile(TOPRUN_MANAGER_FILE, data.topRunManager);
    SaveTopRunJsonFile(TOPRUN_PLAYER_IDS_FILE, data.topRunPlayerIds);
    SaveTopRunJsonFile(TOPRUN_RANKS_FILE, data.topRunRanks);
    SaveSocialDataFile(data.socialData);
    SaveAdSystemDataFile(data.adSystemData);
}

Value PlayerInfoMigrator::LoadTopRunJsonFile(const std::string& name) {
    try {
        const Bytes text = FileUtil::Load(PathInUserData(name), TOPRUN_SALT.Get());
        return AsObject(TarvoJson::Deserialize(AsText(text)));
    } catch (const FileNotFoundError&) {
        return {};
    } catch (const std::exception& error) {
        QuexDebug::LogError(std::string("LoadJsonFile failed: ") + error.what());
        return {};
    }
}

void PlayerInfoMigrator::SaveTopRunJsonFile(const std::string& name, const Value& json) {
    const std::string path = PathInUserData(name);
    try {
        // Null stands for no file, so the file is removed and the next load gives null again.
        if (json.IsNull()) {
            Files::Delete(path);
            return;
        }
        FileUtil::Save(path, AsBytes(TarvoJson::Serialize(json)), TOPRUN_SALT.Get());
    } catch (const std::exception& error) {
        QuexDebug::LogError("SaveJsonFile failed: " + DescribeError(error));
    }
}

std::optional<OrderedMap<std::string, Shared<FriendStatus>>> PlayerInfoMigrator::LoadSocialDataFile() {
    try {
        BufferStream payload(FileUtil::Load(GetSocialDataSavePath(), Globals::SERVER_SALT.Get()));
        ByteReader reader(payload);
        return ReadSocialData(reader);
    } catch (const FileNotFoundError&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        QuexDebug::LogError(std::string("Could not social load data: ") + error.what());
        return std::nullopt;
    }
}

// Version 1 has a count and poke time for each friend; version 2 has the poke time twice. Other
// versions are refused, as the position of the next entry would be unknown.
OrderedMap<std::string, Shared<FriendStatus>> PlayerInfoMigrator::ReadSocialData(ByteReader& reader) {
    const auto version = reader.Read<std::uint8_t>();
    if (version != 1 && version != SOCIAL_DATA_VERSION) {
        throw IoError("Unsupported playerdata file version");
    }
    OrderedMap<std::string, Shared<FriendStatus>> friends;
    // The count includes entries with an empty id, so those use up a turn as well.
    for (std::int32_t left = ReadCount(reader); left > 0; --left) {
        const std::string id = reader.ReadText();
        // Nothing follows an empty id, as WriteSocialData also stops there. Reading on would take
        // bytes from the next entry.
        if (id.empty()) {
            continue;
        }
        auto status = MakeShared<FriendStatus>();
        status->gamesCashedIn = reader.Read<std::int32_t>();
        status->lastPokeTime = DateTime::Unpack(reader.Read<std::int64_t>());
        if (version >= SOCIAL_DATA_VERSION) {
            // The second copy is dropped, but its eight bytes must be consumed to reach the next
            // id.
            reader.Read<std::int64_t>();
        }
        // If an id occurs twice, the later entry wins.
        friends[id] = std::move(status);
    }
    return friends;
}

void PlayerInfoMigrator::SaveSocialDataFile(
    const std::optional<OrderedMap<std::string, Shared<FriendStatus>>>& friends) {
    try {
        BufferStream payload;
        ByteWriter writer(payload);
        // nullopt is written as a list of zero friends, so the next load returns an empty map, not
        // nullopt.
        WriteSocialData(writer, friends.value_or(OrderedMap<std::string, Shared<FriendStatus>>()));
        FileUtil::Save(GetSocialDataSavePath(), payload.Contents(), Globals::SERVER_SALT.Get());
    } catch (const std::exception& error) {
        QuexDebug::LogError("Error saving social data: " + ErrorTypeName(error) + ": " + error.what() + "\n" +
                            Console::StackTrace());
    }
}

void PlayerInfoMigrator::WriteSocialData(ByteWriter& writer,
                                         const OrderedMap<std::string, Shared<FriendStatus>>& friends) {
    // Written with the constant's own type, one byte, which is what ReadSocialData reads; a wider
    // type would change the format.
    writer.Write(SOCIAL_DATA_VERSION);
    writer.Write(static_cast<std::int32_t>(friends.size()));
    for (const auto& [id, status] : friends) {
        writer.WriteText(id);
        if (id.empty()) {
            continue;
        }
        // A null status is written with default values, because the reader expects the fields
        // after each id that is not empty.
        const FriendStatus known = status ? *status : FriendStatus();
        writer.Write<std::int32_t>(known.gamesCashedIn);
        writer.Write(known.lastPokeTime.Packed());
        writer.Write(known.lastPokeTime.Packed());
    }
}

Value PlayerInfoMigrator::LoadAdSystemDataFile() {
    // Declared outside the try so that parsing happens after it: a read failure gives null, while
    // a parsing error goes on to the caller.
    Bytes text;
    try {
        text = FileUtil::Load(GetAdSystemFilePath(), AD_SYSTEM_SALT.Get());
    } catch (const FileNotFoundError&) {
        return {};
    } catch (const IoError& error) {
        QuexDebug::LogError(std::string("Could not load interstitial stats ") + error.what());
        return {};
    }
    return AsObject(TarvoJson::Deserialize(AsText(text)));  // Text that is no JSON at all fails the whole load.
}

void PlayerInfoMigrator::SaveAdSystemDataFile(const Value& json) {
    // Null leaves an existing file in place, unlike SaveTopRunJsonFile, which deletes it.
    if (!json.IsMap()) {
        return;
    }
    // Works on a copy, so the text form of the versions goes to the file and the caller's map
    // stays as it is.
    ValueMap stored = json.AsMap();
    if (const Value* versions = stored.Find(LIST_VERSION_KEY)) {
        stored.Set(LIST_VERSION_KEY, ListVersionsAsText(*versions));
    }
    try {
        // The ad file has a folder of its own, which may not exist before the first save.
        Files::CreateFolder(GetAdSystemFolderPath());
        FileUtil::Save(GetAdSystemFilePath(), AsBytes(TarvoJson::Serialize(Value(std::move(stored)))),
                       AD_SYSTEM_SALT.Get());
    } catch (const IoError& error) {
        QuexDebug::LogError(std::string("Could not save interstitial stats data: ") + error.what());
    }
}

}  // namespace zemlin

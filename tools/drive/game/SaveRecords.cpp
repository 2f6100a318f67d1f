// The player's purse and records: probes that read them, and an option that changes a record before the game starts.
//
// A FIELD is a field of the record, or a path into it: "coins", "powerups.hoverboard", "unlockedCharacters.0".

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/catalogues/UpgradeType.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Files.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/purchase/PurchaseHandler.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin::drive {
namespace {

struct RecordName {
    std::string_view name;
    std::string SaveDataStrings::* text;
};

constexpr RecordName RECORDS[] = {
    {"local", &SaveDataStrings::local},
    {"cloud", &SaveDataStrings::cloud},
};

/// The value at a dotted path, or null if there is none.
Value* Find(Value& tree, const std::string& path) {
    Value* value = &tree;
    for (const std::string& step : Text::Split(path, '.')) {
        if (value->IsMap()) {
            value = value->AsMap().Find(step);
        } else if (const auto index = TryParseNumber<std::size_t>(step); value->IsList() && index) {
            value = *index < value->AsList().size() ? &value->AsList()[*index] : nullptr;
        } else {
            value = nullptr;
        }
        if (!value) {
            return nullptr;
        }
    }
    return value;
}

/// A text as it is, so that a script can compare it with a word; anything else as compact JSON.
std::string Show(const Value& value) {
    return value.IsText() ? value.AsText() : TarvoJson::Serialize(value);
}

SaveGame SavedGame() {
    return SaveGame(SaveManager::LOCAL_FILE_PATH(), SaveManager::GetCloudFileFullPath(), {});
}

/// The records as the game holds them, or as their files do until the game opens its store: a probe must not be what
/// opens it.
SaveDataStrings CurrentRecords() {
    if (SaveManager::hasInited()) {
        return SaveManager::ActiveSaveGame().debug_dataSerialized();
    }
    SaveGame saved = SavedGame();
    saved.Load();
    return saved.debug_dataSerialized();
}

Reading ReadField(const RecordName& record, const std::string& field) {
    Value tree = TarvoJson::Deserialize(CurrentRecords().*record.text);
    const Value* value = Find(tree, field);
    if (!value) {
        throw ScriptFailure(fmt::format("The {} record has no field '{}'.", record.name, field));
    }
    return Reading(Show(*value));
}

/// The game's reader takes a whole number beyond 64 bits for 0, so such a number would be saved as 0. The text is JSON.
void RequireWholeNumbersInRange(std::string_view json) {
    bool inText = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char letter = json[at];
        if (inText) {
            at += letter == '\\' ? 1 : 0;
            inText = letter != '"';
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '-' || (letter >= '0' && letter <= '9')) {
            const std::string_view word = json.substr(at, json.find_first_not_of("+-0123456789.eE", at) - at);
            if (word.find_first_of(".eE") == std::string_view::npos && !TryParseNumber<std::int64_t>(word)) {
                throw ArgumentRangeError(fmt::format("{} is out of the range of a whole number in a record, {} to {}.",
                                                     word, std::numeric_limits<std::int64_t>::min(),
                                                     std::numeric_limits<std::int64_t>::max()));
            }
            at += word.size() - 1;
        }
    }
}

/// "cloud.coins=500": loads the record as the store would, changes the field, and saves it again.
void EditRecord(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    const std::size_t dot = assignment.find('.');
    if (equals == std::string::npos || dot > equals) {
        throw FormatError(fmt::format("'{}' is not RECORD.FIELD=JSON.", assignment));
    }
    const std::string recordName = assignment.substr(0, dot);
    const std::string field = assignment.substr(dot + 1, equals - dot - 1);
    const std::string json = assignment.substr(equals + 1);
    const auto record = std::ranges::find(RECORDS, recordName, &RecordName::name);
    if (record == std::end(RECORDS)) {
        throw FormatError(fmt::format("There is no record '{}': write local or cloud.", recordName));
    }
    if (!nlohmann::json::accept(json)) {  // The game's own reader makes something of anything.
        throw FormatError(fmt::format("'{}' is not JSON.", json));
    }
    RequireWholeNumbersInRange(json);

    SaveGame game = SavedGame();
    game.Load();
    SaveDataStrings texts = game.debug_dataSerialized();
    Value tree = TarvoJson::Deserialize(texts.*record->text);
    Value* value = Find(tree, field);
    if (!value) {
        throw FormatError(fmt::format("The {} record has no field '{}'.", record->name, field));
    }
    *value = TarvoJson::Deserialize(json);
    SaveDataStrings edited;
    edited.*record->text = TarvoJson::Serialize(tree);
    try {
        game.SetDebug_dataSerialized(edited);
    } catch (const Error& error) {
        throw FormatError(
            fmt::format("The {} record can't hold {} as '{}': {}", record->name, json, field, error.what()));
    }
    game.Save();
    SaveManager::Load();  // The store may have read the files already, and a save of its own would undo the change.
}

/// Through the facade once the store is open.
template <int (*read)()>
Reading Purse(const char* field) {
    return SaveManager::hasInited() ? Reading(read()) : ReadField(RECORDS[1], field);
}

const Teach COINS(Probe{"coins", [] { return Purse<&InventorySave::coins>("coins"); }});
const Teach KEYS(Probe{"keys", [] { return Purse<&InventorySave::keys>("keys"); }});
const Teach HIGH_SCORE(Probe{"high-score", [] { return Purse<&PlayerSave::highScore>("highScore"); }});
const Teach LOCAL(ProbeFamily{"save.local.", [](const std::string& field) { return ReadField(RECORDS[0], field); }});
const Teach CLOUD(ProbeFamily{"save.cloud.", [](const std::string& field) { return ReadField(RECORDS[1], field); }});

/// The player's own file of progress as it lies on the disk, by its digest: "none" while there is none.
std::string DigestOfCloudFile() {
    const std::string path = SaveManager::GetCloudFileFullPath();
    try {
        return EncodeHex(Digest::Of(DigestKind::Sha1, Files::Read(path)), HexCase::Lower);
    } catch (const FileNotFoundError&) {
        return "none";
    }
}

/// The probes that `watch-saves` was given, read at each save.
std::vector<NamedProbe>& WatchedProbes() {
    static std::vector<NamedProbe> probes;
    return probes;
}

/// One line for each save that the store finishes, so that whoever stops the game knows what the disk holds.
void ReportSave() {
    if (SaveManager::cloudRecordHeld()) {
        return;  // The disk holds a download that the game has yet to load: no purse of this save's describes it.
    }
    std::string probes;
    for (const NamedProbe& probe : WatchedProbes()) {
        probes += fmt::format("{}={} ", probe.name, probe.read().text);
    }
    fmt::print("saved coins={} unrewarded-coins={} keys={} high-score={} pending-rewards={} {}file={}\n",
               InventorySave::coins(), InventorySave::unrewardedCoins(), InventorySave::keys(), PlayerSave::highScore(),
               InventorySave::pendingRewards().size(), probes, DigestOfCloudFile());
    std::fflush(stdout);
}

Action ReadWatchSaves(Words& words) {
    std::vector<NamedProbe> probes;
    while (words.Left() > 0) {
        probes.push_back(TakeProbe(words));
    }
    return [probes](Driver&) {
        WatchedProbes() = probes;
        SaveManager::saveComplete.Add(&ReportSave);
    };
}

/// As a shop's buy button does: one more tier of an upgrade, or one more of a consumable, if the purse allows.
void Buy(const std::string& name) {
    const std::optional<UpgradeType> upgrade = TryParseEnum<UpgradeType>(name, true);
    if (!upgrade) {
        throw ScriptFailure("There is no upgrade '" + name + "'.");
    }
    PurchaseHandler::Instance().PurchaseUpgrade(*upgrade, {}, {});
}

const Teach WATCH_SAVES(Command{"watch-saves", "[PROBE...]", &ReadWatchSaves});
const Teach BUY(Deed{"buy", &Buy});

const Teach SAVE(SetUpOption{"--save", "RECORD.FIELD=JSON", "Changes a saved field before the start: cloud.coins=500",
                             &EditRecord});

}  // namespace
}  // namespace zemlin::drive

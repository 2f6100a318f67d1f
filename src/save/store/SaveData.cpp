#include "save/store/SaveData.h"

#include "analytics/Flurry.h"
#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "storage/files/FileUtil.h"
#include "storage/integrity/TamperProofData.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

namespace {

constexpr const char* MISSING_ONCE_KEY_PREFIX = "savedata_filenotfound_once-";

void ReportLoadError(const std::exception& error) {
    Flurry::LogEventWithAParameter(Flurry::EVENT_SAVE_DATA_LOAD_ERRORS, Flurry::EVENT_ARGKEY_SAVE_DATA_ERROR_TYPE,
                                   DescribeError(error));
}

}  // namespace

bool SaveDataCore::WouldLoad(ByteView file, const Type& type) {
    try {
        BufferStream stream(file);
        Bytes document;
        ReadTamperProofData(stream, [&](Stream& payload) { document = ReadAllBytes(payload); }, AsBytes(SECRET));
        FromBson(TarvoSerializer(), type, document);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveDataCore::Save() {
    if (_path.empty()) {
        return true;
    }
    try {
        SaveIfDirty();
        return true;
    } catch (const std::exception& error) {
        const std::string text = DescribeError(error);
        QuexDebug::LogError("Error while saving data: " + text);
        Flurry::LogEventWithAParameter(Flurry::EVENT_SAVE_DATA_SAVE_ERRORS, Flurry::EVENT_ARGKEY_SAVE_DATA_ERROR_TYPE,
                                       text);
        return false;
    }
}

void SaveDataCore::SaveIfDirty() {
    Bytes document = ToBson(_serializer, Record());
    if (document != _lastSaved) {
        FileUtil::SafeSave(_path, document, SECRET);
        _lastSaved = document;
        _lastSeenOnDisk = std::move(document);
    }
}

SaveDataCore::LoadResult SaveDataCore::Load() {
    if (_path.empty()) {
        return LoadResult::Missing;
    }
    if (FileIsAsLastSeen()) {
        _loadedFromFile = true;
        return LoadResult::Loaded;
    }
    _lastSaved.reset();
    _loadedFromFile = false;
    try {
        return TryAdopt(FileUtil::Load(_path, SECRET)) ? LoadResult::Loaded : LoadResult::Corrupt;
    } catch (const FileNotFoundError& error) {
        // A save never takes the current copy away, so something else has: the copy before it is the player's.
        if (RecoverFromOldCopy()) {
            ReportLoadError(error);
            return LoadResult::Corrupt;
        }
        NoteMissingFile(error);
        return LoadResult::Missing;
    } catch (const IoError& error) {
        ReportLoadError(error);
        RecoverFromOldCopy();
        return LoadResult::Corrupt;
    }
}

void SaveDataCore::NoteMissingFile(const std::exception& error) const {
    const std::string key = MISSING_ONCE_KEY_PREFIX + std::string(_type.QualifiedName());
    if (Preferences::Has(key)) {
        ReportLoadError(error);
    } else {
        Preferences::SetInteger(key, 1);
    }
}

bool SaveDataCore::RecoverFromOldCopy() {
    const std::string oldPath = _path + FileUtil::OLD_SUFFIX;
    const std::optional<Bytes> document =
        Files::Exists(oldPath) ? FileUtil::TryLoadFile(oldPath, AsBytes(SECRET)) : std::nullopt;
    if (!document) {
        Delete();
        return false;
    }
    // At once, not at the next save: if the game were killed before that, it would find no file and start afresh.
    try {
        FileUtil::ClearTheWay(_path);
        Files::WriteAtomically(_path, Files::Read(oldPath));
    } catch (const IoError& error) {
        QuexDebug::LogException(error);
    }
    return TryAdopt(*document);
}

// A reload of what the file held when this record last wrote or read it would only undo the changes made since, which
// no one has saved yet: the account switch reloads, and replies keep arriving meanwhile.
bool SaveDataCore::FileIsAsLastSeen() const {
    if (!_lastSeenOnDisk) {
        return false;
    }
    try {
        return FileUtil::Load(_path, SECRET) == *_lastSeenOnDisk;
    } catch (const IoError&) {
        return false;
    }
}

bool SaveDataCore::TryAdopt(ByteView document) {
    _lastSeenOnDisk.reset();
    try {
        Replace(FromBson(_serializer, _type, document));
        _loadedFromFile = true;
        _lastSeenOnDisk = Bytes(document.begin(), document.end());
        return true;
    } catch (const std::exception& error) {
        ReportLoadError(error);
        SetAside();
        return false;
    }
}

/// A newer version of the game may have written the file, so no save may overwrite it.
void SaveDataCore::SetAside() const {
    try {
        FileUtil::SetAside(_path, UNREADABLE_SUFFIX);
    } catch (const IoError& error) {
        QuexDebug::LogException(error);
    }
}

void SaveDataCore::Delete() const {
    if (!Files::Exists(_path)) {
        return;  // A folder that can't be written to refuses even the removal of nothing.
    }
    try {
        Files::Delete(_path);
    } catch (const IoError& error) {
        QuexDebug::LogErrorFormat("[SaveGame] Exception while trying to delete SaveFile at | {0}| Exception - {1}",
                                  _path, std::string(error.what()));
    }
}

void SaveDataCore::ChangeSavePath(std::string path) {
    _path = std::move(path);
    _lastSaved.reset();
    _lastSeenOnDisk.reset();
}

std::string SaveDataCore::debug_dataSerialized() const {
    return ToJson(_serializer, Record());
}

void SaveDataCore::SetDebug_dataSerialized(std::string_view json) {
    Replace(FromJson(_serializer, _type, json));
}

}  // namespace zemlin

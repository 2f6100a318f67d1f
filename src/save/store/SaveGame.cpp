/*
 * Saves, loads and moves one account's three records, each through its own SaveData. A hold keeps
 * Save off the cloud file until Load lifts it, and damage found by a load is passed on as an
 * event.
 */
#include "save/store/SaveGame.h"

#include "data/globals/Globals.h"

namespace zemlin {

SaveGame::SaveGame(const std::string& localPath, const std::string& cloudPath,
                   Event<DataCorruptionType> onSaveGameCorrupted)
    : _local(localPath),
      _cloud(cloudPath),
      _localDebug(localPath + DEBUG_SUFFIX),
      _onSaveGameCorrupted(std::move(onSaveGameCorrupted)) {}

bool SaveGame::Save() {
    // Each result gets its own variable before they are joined, so a failed local save does not
    // keep the cloud record from being written.
    const bool local = _local.Save();
    const bool cloud = _cloudHeld || _cloud.Save();
    const bool debug = !Globals::DEBUG || _localDebug.Save();
    return local && cloud && debug;
}

void SaveGame::Load() {
    _cloudHeld = false;
    TryLoad(_local, DataCorruptionType::LocalDataCorruption);
    TryLoad(_cloud, DataCorruptionType::CloudDataCorruption);
    TryLoad(_localDebug, DataCorruptionType::LocalDebugDataCorruption);
}

void SaveGame::TryLoad(SaveDataCore& record, DataCorruptionType corruption) {
    // Corrupt is raised even when the older copy was recovered; a missing file raises nothing.
    if (record.Load() == SaveDataCore::LoadResult::Corrupt) {
        _onSaveGameCorrupted.Raise(corruption);
    }
}

void SaveGame::MigrateToCloud(const std::string& newCloudPath) {
    _cloud.ChangeSavePath(newCloudPath);
    // ChangeSavePath forgot what was last written, so this writes the new file even if the record
    // has not changed.
    _cloud.Save();
}

SaveDataStrings SaveGame::debug_dataSerialized() const {
    return {_local.debug_dataSerialized(), _cloud.debug_dataSerialized(), _localDebug.debug_dataSerialized()};
}

void SaveGame::SetDebug_dataSerialized(const SaveDataStrings& texts) {
    if (!texts.local.empty()) {
        _local.SetDebug_dataSerialized(texts.local);
    }
    if (!texts.cloud.empty()) {
        _cloud.SetDebug_dataSerialized(texts.cloud);
    }
    if (!texts.localDebug.empty()) {
        _localDebug.SetDebug_dataSerialized(texts.localDebug);
    }
}

}  // namespace zemlin

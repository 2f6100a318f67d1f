#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"
#include "save/records/LocalDebugData.h"
#include "save/store/DataCorruptionType.h"
#include "save/store/SaveData.h"

namespace zemlin {

/// The three records as JSON, for the debug tools.
struct SaveDataStrings {
    std::string local;
    std::string cloud;
    std::string localDebug;
};

/// The records of one account on this device.
class SaveGame {
public:
    static constexpr const char* DEBUG_SUFFIX = "_debug";

    SaveGame(const std::string& localPath, const std::string& cloudPath, Event<DataCorruptionType> onSaveGameCorrupted);

    LocalData& local() { return _local.diskData(); }
    CloudData& cloud() { return _cloud.diskData(); }
    LocalDebugData& localDebug() { return _localDebug.diskData(); }

    /// False when a record could not be written.
    bool Save();
    void Load();
    /// Whether the last `Load` found the cloud record in a file; otherwise it holds a new player's progress.
    bool cloudLoaded() const { return _cloud.loadedFromFile(); }
    /// Until the next `Load`, `Save` leaves the cloud record's file alone: the file holds what memory has yet to take.
    void HoldCloudUntilLoad() { _cloudHeld = true; }
    bool cloudHeld() const { return _cloudHeld; }
    /// Writes the cloud record to another file, and keeps using that one. The old file stays.
    void MigrateToCloud(const std::string& newCloudPath);

    SaveDataStrings debug_dataSerialized() const;
    void SetDebug_dataSerialized(const SaveDataStrings& texts);

private:
    void TryLoad(SaveDataCore& record, DataCorruptionType corruption);

    SaveData<LocalData> _local;
    SaveData<CloudData> _cloud;
    SaveData<LocalDebugData> _localDebug;
    Event<DataCorruptionType> _onSaveGameCorrupted;
    bool _cloudHeld = false;
};

}  // namespace zemlin

#pragma once

namespace zemlin {

enum class DataCorruptionType : int;

/// Keeps the cloud record in step with the server's copy.
class CloudSave {
public:
    static bool operationInProgress();
    static void OnSaveGameCorrupted(DataCorruptionType type);
};

}  // namespace zemlin

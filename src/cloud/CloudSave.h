#pragma once

#include "cloud/CloudSaveErrorState.h"
#include "cloud/CloudSaveState.h"

namespace zemlin {

enum class DataCorruptionType : int;

/// Keeps the cloud record in step with the server's copy.
class CloudSave {
public:
    static bool operationInProgress();
    static CloudSaveState state();
    /// Why, while the state is `Error`.
    static CloudSaveErrorState errorState();
    static void OnSaveGameCorrupted(DataCorruptionType type);
};

}  // namespace zemlin

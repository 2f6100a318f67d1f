#pragma once

namespace zemlin {

/// Reports how much of the device the game's files take.
class StorageSizeLogging {
public:
    // TODO(analytics): measure the data folder and send it
    static void RegisterStorageUsage() {}
};

}  // namespace zemlin

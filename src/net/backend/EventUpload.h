#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Threads.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One send of `EventRemoteLogger`, with a copy of all that its thread needs.
struct EventUpload {
    using Clock = std::chrono::steady_clock;

    /// Posts the files in order, and then clears `isRunning`.
    void Run() const;

    WebAddress endpoint;
    std::string appVersion;
    std::vector<std::string> files;
    std::string lastSavedFilename;
    Bytes lastSavedData;  ///< Saves reading that file back while the application is pausing.
    std::optional<Clock::time_point> lastRequestStart;
    Shared<std::atomic<bool>> isRunning;  ///< Clear it to stop before the next file.
    ThreadHandle previousWorker;          ///< May still be posting one of the same files.
};

}  // namespace zemlin

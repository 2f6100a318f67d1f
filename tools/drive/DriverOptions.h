#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drive/Vocabulary.h"
#include "engine/runtime/time/DateTime.h"
#include "startup/Startup.h"

namespace zemlin::drive {

/// No default depends on the machine or the moment, so that a run repeats anywhere.
struct DriverOptions {
    /// False if it has answered --help or --version. Throws `UsageError`.
    bool Read(int argc, const char* const* argv);

    Startup startup{.locale = "en-US"};
    std::string script;
    std::uint64_t seed = 1;
    DateTime now = DateTime::Parse("2026-06-15T10:00:00Z", DateReading::Utc);
    int framesPerSecond = 60;
    bool isWatched = false;
    std::string recording;                                   ///< A WAV file for what the game plays.
    std::vector<std::pair<SetUpOption, std::string>> setUp;  ///< In the order given.
};

}  // namespace zemlin::drive

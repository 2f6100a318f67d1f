/*
 * Plays one script against the game. Options are read first; if that returns false, nothing is
 * played and the program returns 0. Otherwise Play fixes the clocks and the seed, prepares the
 * data folder, applies the set-up options, opens the first scene and hands the driver to the
 * script.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/DriverOptions.h"
#include "drive/ScratchData.h"
#include "drive/Script.h"
#include "drive/probes/OwnErrors.h"
#include "engine/app/Frame.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"

namespace zemlin::drive {
namespace {

Script OpenScript(const std::string& path) {
    try {
        return Script(path);
    } catch (const IoError& error) {
        throw UsageError(error.what());
    }
}

void MakeRepeatable(const DriverOptions& options) {
    RealClock::MakeStepped();
    WallClock::Set(options.now);
    // A zone given in the environment is kept; UTC applies only when TZ is unset.
    if (!std::getenv("TZ")) {
        WallClock::SetZone("UTC");
    }
    Entropy::Fix(options.seed);
}

void SetUp(const DriverOptions& options) {
    for (const auto& [option, value] : options.setUp) {
        try {
            option.apply(value);
        } catch (const Error& error) {
            throw UsageError(fmt::format("{}: {}", option.name, error.what()));
        }
    }
}

void Play(DriverOptions& options) {
    OwnErrors::Listen();  // Before the game starts, so that its every error is heard.
    Script script = OpenScript(options.script);
    MakeRepeatable(options);

    // Guards run in reverse order, on a throw too: Frame::Quit comes first, and the scratch data
    // goes last.
    const ScopeExit tidy(&ScratchData::Delete);
    if (options.startup.dataFolder.empty()) {
        options.startup.dataFolder = ScratchData::Create();
    }
    options.startup.Prepare();

    Driver driver(options.framesPerSecond, options.isWatched, options.recording);
    const ScopeExit quit(&Frame::Quit);
    // Must come before the first scene opens: an option may edit the saved records or subscribe to
    // the scene's building.
    SetUp(options);
    options.startup.OpenFirstScene();
    script.Play(driver);
    driver.StopFilming();
}

}  // namespace
}  // namespace zemlin::drive

int main(int argc, char** argv) {
    using namespace zemlin::drive;
    return engine::RunProgram("zemlin-drive", [&] {
        if (DriverOptions options; options.Read(argc, argv)) {
            Play(options);
            Driver::CheckHealth();  // Quitting runs callbacks too.
        }
        return 0;
    });
}

#include "bench/BenchRun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "bench/FrameMeter.h"
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "drive/bot/Autoplayer.h"
#include "drive/probes/RunState.h"

namespace zemlin::bench {

namespace {

using drive::Driver;

/// Laid in turn, one for each stretch of play. The flights and the pogo stick leave the lanes, the others change what
/// the runner collects and how it jumps.
constexpr std::array POWERUPS = {"CoinMagnet", "SuperSneakers", "JetPack", "MultiplierScore2x", "PogoStick"};
constexpr double STRETCH = 8;           ///< Seconds of play after each power-up: about as long as one lasts.
constexpr double WARM_SHARE = 1.0 / 3;  ///< Of the whole run, at most, before the heap is counted.
constexpr double REVIVE_PATIENCE = 5;   ///< Seconds for a revived runner to be back on its feet.

/// One line of a script, as the driver would obey it.
void Obey(Driver& driver, const std::string& line) {
    drive::Words words(line);
    const drive::Command& command = words.TakeOneOf(drive::Known<drive::Command>(), "command");
    command.read(words)(driver);
}

/// Brings the runner back after a crash, or, if the game has moved past the offer, starts the next run.
void Recover(Driver& driver) {
    try {
        Obey(driver, "do revive");
    } catch (const drive::ScriptFailure&) {
        // Not in a state that a revive reaches: the game-over screen will have a play button.
    }
    if (!driver.WaitUntil(&drive::IsRunAlive, REVIVE_PATIENCE)) {
        Obey(driver, "play");
    }
}

}  // namespace

void BecomeRegularPlayer() {
    for (const drive::SetUpOption& option : drive::Known<drive::SetUpOption>()) {
        if (option.name == "--player") {
            option.apply("regular");
            return;
        }
    }
    throw InvalidOperationError("The driver knows no players.");
}

void PlayMeasured(Driver& driver, FrameMeter& meter, double seconds) {
    Obey(driver, "play");
    const double warmUp = std::min(STRETCH * POWERUPS.size(), seconds * WARM_SHARE);
    meter.StartMeasuring(std::llround(warmUp * driver.FramesPerSecond()));
    const auto played = [&] { return static_cast<double>(meter.Frames()) / driver.FramesPerSecond(); };
    for (std::size_t stretch = 0; played() < seconds && !driver.HasQuit(); ++stretch) {
        if (!drive::IsRunAlive()) {
            Recover(driver);
            continue;
        }
        try {
            Obey(driver, fmt::format("do pickup {}", POWERUPS[stretch % POWERUPS.size()]));
        } catch (const drive::ScriptFailure& failure) {
            fmt::print(stderr, "No power-up this stretch: {}\n", failure.what());
        }
        driver.Bot().Play(std::min(STRETCH, seconds - played()));
    }
}

}  // namespace zemlin::bench

/*
 * Plays a seeded run with the bot and prints its figures as one line of JSON. The options choose
 * between three roles: with `--to-front-screen` the program only starts the game, with
 * `--count-fragments` it plays the run and writes its counts, and otherwise it is the bench that
 * launches the other two. The bench hands its own arguments on to those launches, so that they
 * play with the same seed and length. The launches answer on standard output, which the bench
 * parses, so remarks for people go to standard error.
 */
#include <cstdio>

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/BenchRun.h"
#include "bench/FrameMeter.h"
#include "bench/Launches.h"
#include "drive/Driver.h"
#include "drive/ScratchData.h"
#include "engine/app/Frame.h"
#include "engine/audio/SoundDevice.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/UsingEngine.h"

namespace zemlin::bench {
namespace {

// Goes to the driver, whose step is then 1/60 s of game time, and to the meter, so that both agree
// on how long a frame is.
constexpr int FRAME_RATE = 60;
constexpr const char* START_DATE = "2026-06-15T10:00:00Z";  ///< The driver's, so that the bench sees what scripts see.

struct BenchOptions {
    Startup startup{.locale = "en-US"};
    double seconds = 120;
    std::uint64_t seed = 1;
    std::string startFolder;  ///< With --to-front-screen.
    bool isFirstStart = false;
    bool countsFragments = false;  ///< Only plays the run and counts its fragments, for the bench that launched it.
};

// Appends the bench's options to those of the startup; their handlers write straight into
// `options`. `Bench` takes an answer of false as a reason to end with status 0.
bool ReadOptions(BenchOptions& options, int argc, char** argv) {
    CommandLine line = options.startup.MakeCommandLine(
        "Plays a seeded run with the driver's bot, drawn and heard every frame, and ends with a line of JSON: the "
        "frame times, the drawing, the heap, the start and the memory.");
    // clang-format off
    line.options.insert(line.options.end(), {
        {"--seconds", "N", "Of game time in the run (120)", [&](auto& text) {
            options.seconds = ParseNumber<double>(text);
            // Negated so that it refuses a NaN too, which is not greater than zero, just as it
            // refuses 0 and -5.
            if (!(options.seconds > 0)) {
                throw ArgumentRangeError("The run needs some seconds.");
            }
        }},
        {"--seed", "N", "Of everything random (1)", [&](auto& text) { options.seed = ParseNumber<std::uint64_t>(text); }},
        {"--to-front-screen", "DIR", "Only start, on real clocks and over that data folder, until a frame shows the front "
            "screen (what start_ms times)", [&](auto& folder) { options.startFolder = folder; }},
        {"--first", "", "With --to-front-screen: the first start on a fresh data folder, as a regular player",
            [&](auto&) { options.isFirstStart = true; }},
        {"--count-fragments", "", "Only play the run, counting the fragments of every 60th frame, and write what they "
            "came to (what the fragments figures report)", [&](auto&) { options.countsFragments = true; }},
    });
    // clang-format on
    return line.Read(argc, argv);
}

/// What this process has used so far, its launches left out.
struct ProcessFigures {
    double peakResidentMb = 0;
    double processorSeconds = 0;  ///< Of all its threads, in the kernel too.
};

// The resident figure is the highest that the process has reached in its life, so it belongs after
// the run. A peak of 204800 kilobytes reads as 200 MB.
ProcessFigures MeasureProcess() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {.peakResidentMb = static_cast<double>(usage.ru_maxrss) / 1024,  // Linux gives kilobytes.
            .processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Both the bench and the launch that counts come through here, and `CheckSameRun` expects them to
// play alike. So the clock, date, zone and seed are fixed before anything of the game is prepared.
FrameFigures PlayTheRun(const BenchOptions& options, const std::string& folder) {
    RealClock::MakeStepped();
    WallClock::Set(DateTime::Parse(START_DATE, DateReading::Utc));
    WallClock::SetZone("UTC");
    Entropy::Fix(options.seed);

    Startup startup = options.startup;
    startup.dataFolder = folder;
    startup.Prepare();
    BecomeRegularPlayer();

    const HeadlessContext context;
    fmt::print(stderr, "Drawing with {} at {}x{}.\n", Graphics::DeviceName(), Display::Width(), Display::Height());
    SoundDevice sound(SoundOutput::Memory);
    drive::Driver driver(FRAME_RATE, false);
    FrameMeter meter(sound, FRAME_RATE, options.countsFragments);
    // The driver keeps this bare pointer and calls it in its steps, so no step may follow once the
    // meter is gone.
    driver.SetFrameWatch(&meter);
    // Declared after the context, the sound, the driver and the meter, so that the game quits
    // while they all still exist, also when something below throws.
    const ScopeExit quit(&Frame::Quit);
    startup.OpenFirstScene();
    PlayMeasured(driver, meter, options.seconds);
    // No figures come from a run in which an exception escaped a callback or a signal arrived.
    drive::Driver::CheckHealth();
    return meter.Figures();
}

std::string Report(const FrameFigures& frames, const SecondStart& start, const ProcessFigures& process,
                   const CountedRun& counted) {
    // A doubled brace prints as one, and the placeholders are filled in order, so a new key needs
    // its argument at the same place in the list. The run's fragments come from `counted`, because
    // this process counts none itself.
    return fmt::format(
        R"({{"frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "sim_ms_mean": {:.3f}, "sim_ms_max": {:.2f}, )"
        R"("triangles_max": {}, "draws_max": {}, "allocations_per_frame": {:.1f}, "start_ms": {:.0f}, )"
        R"("rss_mb": {:.0f}, "processor_s": {:.1f}, "fragments_per_pixel_mean": {:.2f}, )"
        R"("fragments_per_pixel_max": {:.2f}, "fragments_tested_per_pixel_mean": {:.2f}, )"
        R"("front_fragments_per_pixel": {:.2f}, "front_fragments_tested_per_pixel": {:.2f}}})",
        frames.frameMsP50, frames.frameMsP99, frames.simMsMean, frames.simMsMax, frames.trianglesMax, frames.drawsMax,
        frames.allocationsPerFrame, start.milliseconds, process.peakResidentMb, process.processorSeconds,
        counted.fragmentsMean, counted.fragmentsMax, counted.fragmentsTestedMean, start.frontFragments,
        start.frontFragmentsTested);
}

void TellFragmentsByCamera(const FrameFigures& frames) {
    fmt::print(stderr, "Counting the fragments of {} frames took {:.1f} s.\n", frames.countedFragmentFrames,
               frames.countingSeconds);
    for (const PassFragments& pass : frames.fragmentsByCamera) {
        fmt::print(stderr, "Over {} frames, the camera '{}' took {:.2f} fragments a pixel, of {:.2f} tested.\n",
                   frames.countedFragmentFrames, pass.camera, pass.passed, pass.tested);
    }
}

/// Throws `Error` if the launch that counted played another run than this process did: its figures would not be this
/// run's.
void CheckSameRun(const FrameFigures& frames, const CountedRun& counted) {
    // Equal totals stand for an equal run: 7200 frames here against 7199 there throws, and no JSON
    // is printed.
    if (counted.frames != frames.frames || counted.trianglesMax != frames.trianglesMax) {
        throw Error(
            fmt::format("The launch that counted the fragments played {} frames of at most {} triangles, where "
                        "this run played {} of at most {}.",
                        counted.frames, counted.trianglesMax, frames.frames, frames.trianglesMax));
    }
}

int Bench(int argc, char** argv) {
    BenchOptions options;
    if (!ReadOptions(options, argc, argv)) {
        return 0;
    }
    // Either option marks a launch made by the bench, and the tie to the launcher comes before any
    // of its work, so that it covers the start too.
    if (!options.startFolder.empty() || options.countsFragments) {
        EndWithTheLauncher();
    }
    if (!options.startFolder.empty()) {
        Startup startup = options.startup;
        startup.dataFolder = options.startFolder;
        StartToFrontScreen(startup, options.isFirstStart);
        return 0;
    }
    if (!options.startup.dataFolder.empty()) {
        throw UsageError("The benchmark plays in fresh data folders of its own, so it takes no --data-dir.");
    }
    // The start and the run get separate folders under this one, so the run doesn't open the save
    // that the first start makes. `tidy` deletes it on each return and throw below; by then the
    // launches have ended, since `LaunchUntil` waits for them.
    const std::string scratch = drive::ScratchData::Create();
    const ScopeExit tidy(&drive::ScratchData::Delete);
    if (options.countsFragments) {
        const FrameFigures frames = PlayTheRun(options, Paths::Combine(scratch, "run"));
        TellFragmentsByCamera(frames);
        TellCounted(frames);
        return 0;
    }
    // Without the program's name, because the launches put their own in front.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const SecondStart start = MeasureSecondStart(Paths::Combine(scratch, "starts"), arguments);
    const FrameFigures frames = PlayTheRun(options, Paths::Combine(scratch, "run"));
    fmt::print(stderr, "Measured {} frames.\n", frames.frames);
    // What the launches use is not this process's.
    const ProcessFigures process = MeasureProcess();
    const CountedRun counted = CountInALaunch(arguments);
    CheckSameRun(frames, counted);
    fmt::print("{}\n", Report(frames, start, process, counted));
    return 0;
}

}  // namespace
}  // namespace zemlin::bench

int main(int argc, char** argv) {
    // The result becomes the exit status, and for a launch the bench takes anything but 0 as a
    // failure.
    return engine::RunProgram("zemlin-bench", [&] { return zemlin::bench::Bench(argc, argv); });
}

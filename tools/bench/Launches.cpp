#include "bench/Launches.h"

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchRun.h"
#include "bench/FrameMeter.h"
#include "engine/app/Frame.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/ScopeExit.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

extern char** environ;

namespace zemlin::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view FRONT_SCREEN_LINE = "front screen";
constexpr std::string_view COUNTED_LINE = "fragments counted";
constexpr auto START_PATIENCE = std::chrono::seconds(60);
/// After the front screen first shows, before its fragments are counted: its buttons slide in within about a second.
constexpr auto FRONT_SCREEN_SETTLING = std::chrono::seconds(3);

/// The front screen is on top, so that the frame just drawn shows it. Its buttons slide in afterwards, and the play
/// button takes taps once they have.
bool FrontScreenShows() {
    return Navigation::GetTopScreenName() == UIScreens::FRONT_SCREEN;
}

/// What a launch wrote, as far as the line that it was awaited for, and after that.
struct Launch {
    double milliseconds = 0;  ///< Until it wrote that line.
    std::string afterwards;
};

/// Runs this program with those arguments, and answers what it said after the line `awaited` and when it wrote that.
/// Waits for it to end. Throws `Error` if it never wrote the line or failed; `what` says what it was launched for.
Launch LaunchUntil(std::vector<std::string> arguments, std::string_view awaited, std::string_view what) {
    std::vector<char*> words;
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) {
        throw IoError("Can't make a pipe for a launch.");
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, ends[0]);

    const Clock::time_point launched = Clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw IoError(fmt::format("Can't launch the game again: error {}.", failure));
    }

    // A signal that asks this process to stop stops the launch too, and the launch's end is still awaited.
    const auto take = [&](char& letter) {
        for (;;) {
            const ssize_t count = read(ends[0], &letter, 1);
            if (count >= 0 || errno != EINTR) {
                return count == 1;
            }
            kill(child, SIGTERM);
        }
    };
    // What it says before the awaited line, such as the bot's talk, is not needed.
    std::string line;
    bool isAwaitedSaid = false;
    char letter = 0;
    while (!isAwaitedSaid && take(letter)) {
        if (letter != '\n') {
            line += letter;
        } else {
            isAwaitedSaid = line == awaited;
            line.clear();
        }
    }
    const Clock::time_point reached = Clock::now();
    std::string afterwards;
    while (take(letter)) {
        afterwards += letter;
    }
    close(ends[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!isAwaitedSaid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error(fmt::format("The launch {} failed; see above.", what));
    }
    return {std::chrono::duration<double, std::milli>(reached - launched).count(), afterwards};
}

/// Runs frames on real clocks, drawing each, until `done` or for that long at most.
template <class Done>
bool RunFramesUntil(Done done, Clock::duration patience) {
    // Finished each frame, as a swap of the window's buffers would have it.
    const Callback<> draw = Unowned([] {
        Graphics::DrawFrame();
        Graphics::WaitForDrawing();
    });
    const Clock::time_point started = Clock::now();
    Clock::time_point last = started;
    while (!done()) {
        const Clock::time_point now = Clock::now();
        if (now - started > patience) {
            return false;
        }
        Frame::Run(std::chrono::duration<double>(now - last).count(), draw);
        last = now;
    }
    return true;
}

}  // namespace

SecondStart MeasureSecondStart(const std::string& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> launch = {"zemlin-bench"};
    launch.insert(launch.end(), arguments.begin(), arguments.end());
    launch.insert(launch.end(), {"--to-front-screen", folder});
    std::vector<std::string> first = launch;
    first.emplace_back("--first");
    LaunchUntil(first, FRONT_SCREEN_LINE, "that makes the save");
    const Launch second = LaunchUntil(launch, FRONT_SCREEN_LINE, "that times the start");
    SecondStart start{.milliseconds = second.milliseconds};
    if (std::sscanf(second.afterwards.c_str(), "%lf %lf", &start.frontFragments, &start.frontFragmentsTested) != 2) {
        throw Error("The second start did not say what the front screen's fragments came to.");
    }
    return start;
}

void StartToFrontScreen(const Startup& startup, bool isFirst) {
    startup.Prepare();
    if (isFirst) {
        BecomeRegularPlayer();
    }
    const HeadlessContext context;
    SoundDevice sound(SoundOutput::Memory);
    const ScopeExit quit(&Frame::Quit);
    startup.OpenFirstScene();

    if (!RunFramesUntil(&FrontScreenShows, START_PATIENCE)) {
        throw Error("The front screen did not come within a minute.");
    }
    fmt::print("{}\n", FRONT_SCREEN_LINE);
    std::fflush(stdout);
    if (isFirst) {
        return;
    }
    RunFramesUntil([] { return false; }, FRONT_SCREEN_SETTLING);
    const FragmentCounts front = Graphics::CountFragments();
    fmt::print("{} {}\n", front.passed.mean, front.tested.mean);
    for (const PassFragments& pass : front.passes) {
        fmt::print(stderr, "On the front screen, the camera '{}' took {:.2f} fragments a pixel, of {:.2f} tested.\n",
                   pass.camera, pass.passed, pass.tested);
    }
}

void EndWithTheLauncher() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

CountedRun CountInALaunch(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "zemlin-bench");
    arguments.emplace_back("--count-fragments");
    const Launch launch = LaunchUntil(arguments, COUNTED_LINE, "that counts the fragments");
    CountedRun counted;
    if (std::sscanf(launch.afterwards.c_str(), "%" SCNd64 " %d %lf %lf %lf", &counted.frames, &counted.trianglesMax,
                    &counted.fragmentsMean, &counted.fragmentsMax, &counted.fragmentsTestedMean) != 5) {
        throw Error("The launch that counts the fragments did not say what they came to.");
    }
    return counted;
}

void TellCounted(const FrameFigures& frames) {
    fmt::print("{}\n{} {} {} {} {}\n", COUNTED_LINE, frames.frames, frames.trianglesMax, frames.fragmentsMean,
               frames.fragmentsMax, frames.fragmentsTestedMean);
    std::fflush(stdout);
}

}  // namespace zemlin::bench

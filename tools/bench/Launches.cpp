#include "bench/Launches.h"

#include <chrono>
#include <cstdio>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchRun.h"
#include "engine/app/Frame.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/ScopeExit.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

extern char** environ;

namespace zemlin::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view FRONT_SCREEN_LINE = "front screen";
constexpr auto START_PATIENCE = std::chrono::seconds(60);

/// The front screen is on top, so that the frame just drawn shows it. Its buttons slide in afterwards, and the play
/// button takes taps once they have.
bool FrontScreenShows() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->GetTopScreenName() == UIScreens::FRONT_SCREEN;
}

/// Runs this program with those arguments, and answers the milliseconds until it wrote its line. Waits for it to end.
double MillisecondsToFrontScreen(std::vector<std::string> arguments) {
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

    std::string said;
    char letter = 0;
    while (said != FRONT_SCREEN_LINE && read(ends[0], &letter, 1) == 1) {
        said = letter == '\n' ? said : said + letter;
    }
    const Clock::time_point reached = Clock::now();
    close(ends[0]);

    int status = 0;
    waitpid(child, &status, 0);
    if (said != FRONT_SCREEN_LINE || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error("A launch did not reach the front screen; see above.");
    }
    return std::chrono::duration<double, std::milli>(reached - launched).count();
}

}  // namespace

double SecondStartMilliseconds(const std::string& folder) {
    const std::vector<std::string> launch = {"zemlin-bench", "--to-front-screen", folder};
    std::vector<std::string> first = launch;
    first.emplace_back("--first");
    MillisecondsToFrontScreen(first);
    return MillisecondsToFrontScreen(launch);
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

    // Finished each frame, as a swap of the window's buffers would have it.
    const Callback<> draw = Unowned([] {
        Graphics::DrawFrame();
        Graphics::WaitForDrawing();
    });
    const Clock::time_point started = Clock::now();
    Clock::time_point last = started;
    while (!FrontScreenShows()) {
        const Clock::time_point now = Clock::now();
        if (now - started > START_PATIENCE) {
            throw Error("The front screen did not come within a minute.");
        }
        Frame::Run(std::chrono::duration<double>(now - last).count(), draw);
        last = now;
    }
    fmt::print("{}\n", FRONT_SCREEN_LINE);
    std::fflush(stdout);
}

}  // namespace zemlin::bench

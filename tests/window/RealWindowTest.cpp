// The shipped program, as a player meets it on a desktop: it opens its window, a click in it starts a run, and
// closing the window quits the game with its progress saved.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/runtime/text/Text.h"
#include "support/ChildProgram.h"
#include "support/ScratchFolder.h"
#include "window/CloseRequest.h"
#include "window/WindowIcon.h"

using namespace engine;

namespace zemlin {
namespace {

using namespace std::chrono_literals;

constexpr int FIRST_DISPLAY = 71;  ///< X display numbers to try, clear of the usual :0 to :10.
constexpr int LAST_DISPLAY = 99;
// Seconds of real time, on a busy machine that draws in software. Together they stay under the test's limit of 120.
constexpr auto WINDOW_PATIENCE = 40s;  ///< From launch to a shown window.
constexpr auto MENU_PATIENCE = 10s;    ///< From the window to the front screen.
constexpr auto RUN_LENGTH = 30s;       ///< Enough for a runner who never swipes to crash and the run to end.
constexpr auto QUIT_PATIENCE = 20s;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

/// The full path of a program on PATH, if there is one.
std::optional<std::string> OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Text::Split(path ? path : "", ":")) {
        if (!folder.empty() && Files::Exists(folder + "/" + program)) {
            return folder + "/" + program;
        }
    }
    return std::nullopt;
}

int FreeDisplay() {
    for (int display = FIRST_DISPLAY; display <= LAST_DISPLAY; ++display) {
        // The socket is no plain file, so the game's file helpers would not see it.
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) {
            return display;
        }
    }
    return -1;
}

template <class Condition>
bool Within(std::chrono::steady_clock::duration limit, const Condition& holds) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(250ms);
    }
    return true;
}

/// An X server in memory, with xdotool to move its mouse.
class Desk {
public:
    Desk(std::string xvfb, std::string xdotool, int display)
        : _xdotool(std::move(xdotool)),
          _name(":" + std::to_string(display)),
          _server({.program = std::move(xvfb),
                   .arguments = {_name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}}) {}

    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;
    /// Asked to end, the server removes its lock and socket, which a killed one would leave behind.
    ~Desk() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    bool Ready() const {
        return Within(10s, [&] { return std::filesystem::exists("/tmp/.X11-unix/X" + _name.substr(1)); });
    }
    std::string DisplayVariable() const { return "DISPLAY=" + _name; }

    /// What xdotool printed, without the line end.
    std::string Xdo(std::vector<std::string> arguments) const {
        ChildProgram xdo({.program = _xdotool, .arguments = std::move(arguments), .environment = {DisplayVariable()}});
        return Text::Trim(xdo.Wait().output);
    }

    /// A shown window of that process, by its X id.
    std::optional<std::string> WindowOf(int processId) const {
        const std::string found = Xdo({"search", "--onlyvisible", "--pid", std::to_string(processId)});
        if (found.empty()) {
            return std::nullopt;
        }
        return Text::Split(found, "\n").front();
    }

    void Click(const std::string& window, int x, int y) const {
        Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    }

    std::optional<WindowIcon> Icon(const std::string& window) const {
        return ReadWindowIcon(_name, std::stoul(window));
    }

    /// What a window manager does when the player presses the window's close button.
    bool Close(const std::string& window) const { return AskToClose(_name, std::stoul(window)); }

private:
    std::string _xdotool;
    std::string _name;
    ChildProgram _server;
};

/// The present moment as the driver's `--now` takes it.
std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string SavedField(const ScratchFolder& data, const std::string& field) {
    const ProgramOutcome read = Drive("print save." + field + "\n", {"--data-dir", data.Path(), "--now", UtcNow()});
    const std::string prefix = "save." + field + "=";
    for (const std::string& line : Text::Split(read.output, "\n")) {
        if (line.starts_with(prefix)) {
            return line.substr(prefix.size());
        }
    }
    return "unread: " + read.errors;
}

TEST(RealWindow, StartsARunFromAClickAndSavesWhenItsWindowCloses) {
    const std::optional<std::string> xvfb = OnPath("Xvfb");
    const std::optional<std::string> xdotool = OnPath("xdotool");
    if (!xvfb || !xdotool) {
        GTEST_SKIP() << "This needs Xvfb and xdotool (the Debian packages xvfb and xdotool); they are not installed.";
    }
    const int number = FreeDisplay();
    if (number < 0) {
        GTEST_SKIP() << "Every X display from :" << FIRST_DISPLAY << " to :" << LAST_DISPLAY << " is taken.";
    }
    Desk desk(*xvfb, *xdotool, number);
    ASSERT_TRUE(desk.Ready()) << "Xvfb did not start on :" << number;

    // A player who has answered the age question and finished the tutorial, as after six runs, and played them
    // just now: on the driver's own date, the game on real clocks would first welcome them back after months away,
    // and the tap would go to that popup.
    const ScratchFolder data;
    ASSERT_EQ(Drive("", {"--player", "regular", "--data-dir", data.Path(), "--now", UtcNow()}).status, 0);
    ASSERT_EQ(SavedField(data, "cloud.completedRunCount"), "6");

    ChildProgram game(
        {.program = "zemlin",
         .arguments = {"--data-dir", data.Path(), "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT)},
         .environment = {desk.DisplayVariable()}});
    std::optional<std::string> window;
    ASSERT_TRUE(Within(WINDOW_PATIENCE, [&] { return (window = desk.WindowOf(game.Id())).has_value(); }))
        << "no window showed";
    std::this_thread::sleep_for(MENU_PATIENCE);

    // The desktop shows the game's own icon: a rounded tile, so its corners are clear and its middle is solid.
    const std::optional<WindowIcon> icon = desk.Icon(*window);
    ASSERT_TRUE(icon.has_value()) << "the window has no icon";
    EXPECT_EQ(icon->width, 128);
    EXPECT_EQ(icon->height, 128);
    const auto alpha = [&](int x, int y) { return icon->pixels[static_cast<std::size_t>(y * icon->width + x)] >> 24; };
    EXPECT_EQ(alpha(0, 0), 0u);
    EXPECT_EQ(alpha(icon->width / 2, icon->height / 2), 255u);

    // The front screen starts a run on a tap in its middle; the runner then goes on alone until it crashes.
    desk.Click(*window, WIDTH / 2, HEIGHT / 2);
    std::this_thread::sleep_for(RUN_LENGTH);
    ASSERT_TRUE(desk.Close(*window));
    const bool quit = Within(QUIT_PATIENCE, [&] { return game.HasEnded(); });
    if (!quit) {
        game.Signal(SIGKILL);
    }
    const ProgramOutcome outcome = game.Wait();
    ASSERT_TRUE(quit) << "closing the window did not quit the game";
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    const std::string runs = SavedField(data, "cloud.completedRunCount");
    EXPECT_GE(std::atoi(runs.c_str()), 7) << "the run was played and kept: " << runs;
    EXPECT_TRUE(Files::Exists(data / "Save/cloud"));
}

}  // namespace
}  // namespace zemlin

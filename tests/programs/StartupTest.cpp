/*
 * Starts the game, the driver and the backend as a user would and checks how they begin or refuse
 * to. A refusal has one form throughout: a status, no output and a single line of error, with 2
 * for bad options and 1 for surroundings that can't be used. The tests that succeed launch again
 * in the same data folder, which shows that saves, the folder's lock and damaged preferences are
 * dealt with across launches.
 */
#include <algorithm>
#include <csignal>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "support/ChildProgram.h"

namespace engine {
namespace {

using testing::HasSubstr;

// SDL's offscreen driver opens a window without a display, so the game gets past the display check
// to what the test is about.
const std::string UNSEEN_WINDOW = "SDL_VIDEODRIVER=offscreen";

// Runs the program to its end and holds it to one line of error. The trace is set after the run
// because it quotes the program's errors.
void ExpectRefusal(const ChildProgram::Request& request, int status, const std::string& message) {
    const ProgramOutcome outcome = ChildProgram(request).Wait();
    SCOPED_TRACE(request.program + " " + testing::PrintToString(request.arguments) + "\n" + outcome.errors);
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
    EXPECT_THAT(outcome.errors, HasSubstr(message));
}

TEST(Startup, BadOptionsGiveOneClearLineInBothPrograms) {
    const ScratchFolder folder;
    Files::WriteText(folder / "broken.json", "{\n\"a\":\n");
    // clang-format off
    const struct { std::vector<std::string> options; int status; std::string message; } cases[] = {
        {{"--fast"}, 2, "--fast"},
        {{"--size"}, 2, "--size"},
        {{"--size", "540"}, 2, "--size: '540' is no size"},
        {{"--size", "0x960"}, 2, "no size"},
        {{"--size", "99999999999x1"}, 2, "no size"},
        {{"--locale", "German"}, 2, "--locale: 'German' is no locale"},
        {{"--backend", "nowhere"}, 2, "--backend"},
        {{"--config", folder / "absent.json"}, 2, "absent.json"},
        {{"--config", folder / "broken.json"}, 2, "broken.json"},
        {{"--config", folder.Path()}, 2, folder.Path()},
        {{"--config", "/dev/zero"}, 2, "--config: Cannot use the configuration '/dev/zero': it is longer than 1 MB."},
        {{"--data-dir", folder / "broken.json/data"}, 1, "broken.json"},
        {{"--data-dir", "/proc"}, 1, "/proc"},
    };
    // clang-format on
    for (auto [options, status, message] : cases) {
        // The game takes the options as they are; the driver needs its script argument first, and
        // `-` stands for standard input. `options` is a copy, so the insertion leaves the table
        // alone. `/dev/zero` never ends, so the size limit has to stop the reading itself.
        ExpectRefusal({"zemlin", options}, status, message);
        options.insert(options.begin(), "-");
        ExpectRefusal({"zemlin-drive", options}, status, message);
    }

    ExpectRefusal({"zemlin-drive"}, 2, "script");
    ExpectRefusal({"zemlin-drive", {folder / "absent.drive"}}, 2, "absent.drive");
    // The value -3 is wrong for a rate, a seed, a time and a folder alike, so one value serves
    // these four options, which the driver is given alone.
    for (const char* option : {"--fps", "--seed", "--now", "--resources"}) {
        ExpectRefusal({"zemlin-drive", {"-", option, "-3"}}, 2, option);
    }
}

TEST(Startup, TheBackendNamesABadOptionValueOnce) {
    ExpectRefusal({"zemlin-backend", {"--misbehave", "nonsense"}}, 2,
                  "zemlin-backend: --misbehave: 'nonsense' is none of cut, garbage, wrong-types, huge, not-found, "
                  "endless and gzip-bomb.");
    ExpectRefusal({"zemlin-backend", {"--config", "/dev/zero"}}, 2, "it is longer than 1 MB.");
}

TEST(Startup, SaysSoWhenThereIsNoDisplay) {
    ExpectRefusal({"zemlin"}, 1, "no display");
    // Here a display is named but nothing answers under that name, which must read differently
    // from having none.
    ExpectRefusal({"zemlin", {}, "", {"DISPLAY=:4321"}}, 1, "display can't be opened");
    ExpectRefusal({"zemlin-drive", {"-", "--window"}}, 1, "no display");
    // Help and version are printed in the same surroundings in which the plain launch above fails,
    // so they must not wait for a display.
    EXPECT_THAT(ChildProgram({"zemlin", {"--help"}}).Wait().output, HasSubstr("--data-dir"));
    EXPECT_THAT(ChildProgram({"zemlin", {"--version"}}).Wait().output, HasSubstr("Zemlin Trekkers 1."));
}

TEST(Startup, SaysSoWhenTheResourcesAreMissing) {
    const ScratchFolder elsewhere;
    // The program stands alone in a new folder, away from the resources that it would otherwise
    // find.
    Files::LinkOrCopy(Folders::Program() + "/zemlin", elsewhere / "zemlin");
    ExpectRefusal({elsewhere / "zemlin", {}, "", {UNSEEN_WINDOW}}, 1, "resources are missing");
}

TEST(Startup, BothProgramsLoadAComponentThatOnlyContentNames) {
    const std::string resources = Folders::Program() + "/test-resources/programs";
    EXPECT_THAT(Drive("tree", {"--resources", resources}).output, HasSubstr("RandomTimeDelay"));

    const ScratchFolder elsewhere;
    Files::LinkOrCopy(Folders::Program() + "/witnessed-game", elsewhere / "game");
    Files::CreateFolder(elsewhere / "resources/Scenes");
    // The start scene is the one resource copied next to the program, so the game has to start
    // from that file and what is built into it.
    Files::Copy(resources + "/Scenes/Start.res", elsewhere / "resources/Scenes/Start.res");
    const ChildProgram game({elsewhere / "game", {"--data-dir", elsewhere / "data"}, "", {UNSEEN_WINDOW}});
    EXPECT_TRUE(game.AwaitText("started"));
}

TEST(Startup, OneGameHoldsItsDataFolderUntilASignalQuitsIt) {
    const ScratchFolder data;
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProgram game({"witnessed-game", {"--data-dir", data.Path()}, "", {UNSEEN_WINDOW}});
        // Once "started" appears the game holds the folder; launched earlier, the two rivals could
        // get there first.
        ASSERT_TRUE(game.AwaitText("started"));
        // The game and the driver are refused alike. The second round uses the same folder, so its
        // start also shows that the first signal made the game let go of it.
        ExpectRefusal({"zemlin", {"--data-dir", data.Path()}, "", {UNSEEN_WINDOW}}, 1, "in use");
        ExpectRefusal({"zemlin-drive", {"-", "--data-dir", data.Path()}}, 1, "in use");

        game.Signal(signal);
        const ProgramOutcome outcome = game.Wait();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output, testing::EndsWith("quitting\n"));
    }
}

/// The lines of the log that are errors and don't say that the network is missing.
std::vector<std::string> ErrorsOtherThanNoSignal(const std::string& log) {
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // A host that failed for lack of signal is backed off, and the next request to it fails for that.
        const bool noSignal = line.find("There is no network connection") != std::string::npos ||
                              line.find("is busy, cannot make request at this time") != std::string::npos;
        // Log lines that don't begin with "error:" are dropped, including further lines of a
        // longer message.
        if (line.starts_with("error:") && !noSignal) {
            errors.push_back(line);
        }
    }
    return errors;
}

TEST(Startup, TheFirstSceneOpensTheSaveWithOrWithoutASignal) {
    for (const std::vector<std::string>& signal : {std::vector<std::string>(), {"--backend", "none"}}) {
        SCOPED_TRACE(testing::PrintToString(signal));
        const ScratchFolder data;
        std::vector<std::string> options = {"--data-dir", data.Path()};
        options.insert(options.end(), signal.begin(), signal.end());
        const std::string probes = "wait 2\nprint save.cloud.currentSessionCount\n";

        const ProgramOutcome first = Drive(probes, options);
        EXPECT_EQ(first.status, 0) << first.errors;
        EXPECT_EQ(first.output, "save.cloud.currentSessionCount=1\n");
        EXPECT_EQ(ErrorsOtherThanNoSignal(first.errors), std::vector<std::string>());
        EXPECT_TRUE(Files::Exists(data / "Save/local"));
        EXPECT_TRUE(Files::Exists(data / "Save/cloud"));
        // The second launch reads the count that the first one saved: 1 becomes 2. Each round has
        // a new folder, so the count starts over.
        EXPECT_EQ(Drive(probes, options).output, "save.cloud.currentSessionCount=2\n");
    }
}

TEST(Startup, SetsDamagedPreferencesAsideAndGoesOn) {
    const ScratchFolder data;
    const std::vector<std::string> options = {"--data-dir", data.Path()};
    ASSERT_EQ(Drive("do note kept", options, "witnessed-driver").status, 0);
    // The pattern leaves out the first letter, so it matches the file name with a capital or a
    // small one. The single match makes `files[0]` the file to damage.
    const std::vector<std::string> files = Files::List(data.Path(), "*references*");
    ASSERT_EQ(files.size(), 1u);
    // The byte 0xFF never occurs in UTF-8, and the braces are never closed, so the file is broken
    // both as text and in structure.
    Files::WriteText(files[0], "\xff{{");

    EXPECT_EQ(Drive("expect note.a == none\ndo note anew", options, "witnessed-driver").status, 0);
    // Two matches mean that the damaged file was kept under a similar name beside the new one, not
    // overwritten.
    EXPECT_EQ(Files::List(data.Path(), "*references*").size(), 2u);
}

}  // namespace
}  // namespace engine

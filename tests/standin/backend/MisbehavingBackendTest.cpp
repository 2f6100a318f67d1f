#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/UsingEngine.h"
#include "support/ChildProgram.h"

namespace zemlin {
namespace {

using testing::HasSubstr;

/// From the front screen into a run, to its end, and into the next one.
constexpr const char* TWO_RUNS =
    "until objects > 0 within 60\n"
    "play\n"
    "until alive == false within 60\n"
    "until state == MenuState within 60\n"
    "do close-popups\n"
    "play\n"
    "expect alive == true\n";

/// The same, with a log-in to the social network from the game-over screen's high scores in between.
constexpr const char* TWO_RUNS_SIGNING_IN =
    "until objects > 0 within 60\n"
    "play\n"
    "until alive == false within 60\n"
    "until state == MenuState within 60\n"
    "do close-popups\n"
    "tap LeaderboardTab\n"
    "until tappable.LoginButton/Button == true within 10\n"
    "tap LoginButton/Button\n"
    "wait 5\n"
    "do close-popups\n"
    "play\n"
    "expect alive == true\n";

/// A port on the loopback address where nothing listens: taken from the system, then let go.
int DeadPort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    close(listener);
    return ntohs(address.sin_port);
}

/// A backend of its own, with its data in a scratch folder, serving as told. Games find it through the folder's
/// "game.json".
struct Backend {
    explicit Backend(const std::vector<std::string>& serving) : server(Request(folder, serving)) {}

    static ChildProgram::Request Request(const ScratchFolder& folder, const std::vector<std::string>& serving) {
        std::vector<std::string> arguments = {"--data-dir", folder.Path(), "--port", "0"};
        arguments.insert(arguments.end(), serving.begin(), serving.end());
        return {"zemlin-backend", arguments};
    }

    [[nodiscard]] bool Started() const { return server.AwaitText("Serving the backend at"); }

    /// Plays the script in a game of a regular player that uses this backend, with its data where it is told.
    ProgramOutcome Play(const std::string& script, const std::string& dataFolder = {}) const {
        std::vector<std::string> options = {"--player", "regular", "--config", folder / "game.json"};
        if (!dataFolder.empty()) {
            options.insert(options.end(), {"--data-dir", dataFolder});
        }
        return Drive(script, options);
    }

    /// Stops it, and gives what it logged.
    ProgramOutcome Stop() {
        server.Signal(SIGTERM);
        return server.Wait();
    }

    ScratchFolder folder;
    ChildProgram server;
};

/// A row of a table of backends: what it is called, and how it serves.
struct Serving {
    const char* name;
    std::vector<std::string> serving;
};

TEST(MisbehavingBackend, NeverKeepsAPlayerFromTheNextRun) {
    const Serving cases[] = {
        {"slow", {"--delay", "3"}},
        {"cut off", {"--misbehave", "cut"}},
        {"not JSON", {"--misbehave", "garbage"}},
        {"wrong types", {"--misbehave", "wrong-types"}},
        {"huge", {"--misbehave", "huge"}},
    };
    for (const auto& [name, serving] : cases) {
        Backend backend(serving);
        ASSERT_TRUE(backend.Started()) << name;

        const ProgramOutcome game = backend.Play(TWO_RUNS);
        EXPECT_EQ(game.status, 0) << name << "\n" << game.errors;

        const ProgramOutcome served = backend.Stop();
        EXPECT_THAT(served.output, HasSubstr("GET settings.zemlin.example/")) << name << ": the game never asked";
    }
}

/// The bytes of a file, or of all the files under a folder.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    }
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        size += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return size;
}

TEST(MisbehavingBackend, AHugeAnswerIsRefusedAndLeavesNothingBehind) {
    constexpr std::uintmax_t WHAT_REAL_ANSWERS_LEAVE = 64 << 10;
    const char* kinds[] = {"huge", "endless", "gzip-bomb"};
    for (const char* kind : kinds) {
        Backend backend({"--misbehave", kind});
        ASSERT_TRUE(backend.Started()) << kind;
        const ScratchFolder data;

        // Reading a huge answer takes real time, more of it in a slow build: the refusal is logged once it is read.
        const ProgramOutcome game =
            backend.Play("until objects > 0 within 60\nuntil errors > 0 within 60\nwait 5\n", data.Path());
        EXPECT_EQ(game.status, 0) << kind << "\n" << game.errors;
        EXPECT_THAT(game.errors, HasSubstr("Refused the reply of https://settings.zemlin.example/api/v2/settings"))
            << kind;
        EXPECT_LT(SizeOf(data / "settings"), WHAT_REAL_ANSWERS_LEAVE) << kind;
        EXPECT_LT(SizeOf(data / "onlinesettings"), WHAT_REAL_ANSWERS_LEAVE) << kind;
        EXPECT_LT(SizeOf(data / "Cache"), WHAT_REAL_ANSWERS_LEAVE) << kind;
        backend.Stop();
    }
}

/// How many lines of the server's log hold the text.
int LinesWith(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

// The first log-in binds the save to the account and reloads it while the tournament's answers are still on their
// way: the week's window that they bring must stay for the rest of the session. A slow cloud save holds the reload back
// until after those answers, every time.
TEST(MisbehavingBackend, ASlowOneLosesNothingThatCameBeforeTheFirstLogInSwitchedTheSave) {
    const Serving cases[] = {
        {"every service slow", {"--delay", "0.3"}},
        {"the cloud save slow", {"--delay", "2", "--misbehave-only", "cloudsave.zemlin.example/"}},
    };
    for (const auto& [name, serving] : cases) {
        Backend backend(serving);
        ASSERT_TRUE(backend.Started()) << name;
        const ProgramOutcome game = backend.Play(
            "until objects > 0 within 60\n"
            "wait 15\n"
            "expect save.cloud.managerData.currentTournament.endTime != 0001-01-01T00:00:00.0000000Z\n"
            "expect save.cloud.managerData.currentTournament.startTime != 0001-01-01T00:00:00.0000000Z\n");
        EXPECT_EQ(game.status, 0) << name << "\n" << game.output << "\n" << game.errors;
        const ProgramOutcome served = backend.Stop();
        EXPECT_THAT(served.output, HasSubstr("POST accounts.zemlin.example/api/v3/user/login")) << name;
        EXPECT_THAT(served.output, HasSubstr("POST tournaments.zemlin.example/api/v3/tournaments/gettournamentbyid"))
            << name;
    }
}

TEST(MisbehavingBackend, ItsSocialAndTournamentServicesNeverKeepAPlayerFromTheNextRun) {
    const std::vector<std::string> social = {"--misbehave-only", "social.zemlin.example/"};
    const std::vector<std::string> tournaments = {"--misbehave-only", "tournaments.zemlin.example/"};
    const Serving cases[] = {
        {"slow", {"--delay", "3"}},
        {"cut off", {"--misbehave", "cut"}},
        {"not JSON", {"--misbehave", "garbage"}},
        {"wrong types", {"--misbehave", "wrong-types"}},
        // The service names its tournament but has lost the tournament's data.
        {"tournaments not found", {"--misbehave", "not-found", "--misbehave-only", "/tournaments/gettournamentbyid"}},
    };
    for (const auto& [name, misbehaving] : cases) {
        std::vector<std::string> serving = misbehaving;
        if (std::ranges::find(misbehaving, "--misbehave-only") == misbehaving.end()) {
            serving.insert(serving.end(), social.begin(), social.end());
            serving.insert(serving.end(), tournaments.begin(), tournaments.end());
        }
        Backend backend(serving);
        ASSERT_TRUE(backend.Started()) << name;

        const ProgramOutcome game = backend.Play(TWO_RUNS_SIGNING_IN);
        EXPECT_EQ(game.status, 0) << name << "\n" << game.errors;

        const ProgramOutcome served = backend.Stop();
        EXPECT_THAT(served.output, HasSubstr(" social.zemlin.example/")) << name << ": the game never asked";
        EXPECT_THAT(served.output, HasSubstr(" tournaments.zemlin.example/")) << name << ": the game never asked";
        EXPECT_LE(LinesWith(served.output, "/tournaments/gettournamentbyid"), 12) << name << "\n" << served.output;
    }
}

TEST(MisbehavingBackend, AnAbsentOneNeverKeepsAPlayerFromTheNextRun) {
    const std::string nobody = "https://127.0.0.1:" + std::to_string(DeadPort()) + "/";
    for (const std::string& backend : {std::string("none"), nobody}) {
        const ProgramOutcome game = Drive(TWO_RUNS, {"--player", "regular", "--backend", backend});
        EXPECT_EQ(game.status, 0) << backend << "\n" << game.errors;
    }
}

}  // namespace
}  // namespace zemlin

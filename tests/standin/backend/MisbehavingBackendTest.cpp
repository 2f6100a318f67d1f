#include <csignal>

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

TEST(MisbehavingBackend, NeverKeepsAPlayerFromTheNextRun) {
    const struct {
        const char* name;
        std::vector<std::string> serving;
    } cases[] = {
        {"slow", {"--delay", "3"}},
        {"cut off", {"--misbehave", "cut"}},
        {"not JSON", {"--misbehave", "garbage"}},
        {"wrong types", {"--misbehave", "wrong-types"}},
        {"huge", {"--misbehave", "huge"}},
    };
    for (const auto& [name, serving] : cases) {
        const ScratchFolder folder;
        std::vector<std::string> arguments = {"--data-dir", folder.Path(), "--port", "0"};
        arguments.insert(arguments.end(), serving.begin(), serving.end());
        ChildProgram server({"zemlin-backend", arguments});
        ASSERT_TRUE(server.AwaitText("Serving the backend at")) << name;

        const ProgramOutcome game = Drive(TWO_RUNS, {"--player", "regular", "--config", folder / "game.json"});
        EXPECT_EQ(game.status, 0) << name << "\n" << game.errors;

        server.Signal(SIGTERM);
        const ProgramOutcome served = server.Wait();
        EXPECT_THAT(served.output, HasSubstr("GET settings.zemlin.example/")) << name << ": the game never asked";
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

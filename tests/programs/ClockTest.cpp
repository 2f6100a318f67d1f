#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "support/ChildProgram.h"

namespace engine {
namespace {

/// A launch: the front screen, a run that a runner who never swipes ends, and the game-over screen.
constexpr const char* ONE_RUN =
    "until screen == FrontScreen within 30\n"
    "wait 3\n"
    "print coins\n"
    "labels\n"
    "do close-popups\n"
    "play\n"
    "until alive == false within 60\n"
    "print run-coins\n"
    "until state == MenuState within 30\n"
    "wait 3\n"
    "labels\n"
    "expect errors == 0\n";

/// The number after "NAME=" in a driver's answers, or -1.
long Answered(const std::string& output, const std::string& name) {
    std::smatch found;
    const std::regex line("(^|\n)" + name + "=(-?[0-9]+)\n");
    return std::regex_search(output, found, line) ? std::stol(found[2]) : -1;
}

/// What the player reads that shows a number below zero, such as a timer run past its end.
std::vector<std::string> NegativeNumbers(const std::string& output) {
    std::vector<std::string> shown;
    std::istringstream lines(output);
    const std::regex negative(": .*-[0-9]");
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, negative)) {
            shown.push_back(line);
        }
    }
    return shown;
}

TEST(Clock, ARestartAYearBackOrTenYearsOnInAnyZoneKeepsEveryCoinOnce) {
    const char* zones[] = {"Etc/GMT+12", "America/St_Johns", "Asia/Kathmandu", "Pacific/Kiritimati"};
    // The first launch, then the clock set back a year, then forward ten.
    const char* clocks[] = {"2026-06-15T10:00:00Z", "2025-06-15T10:00:00Z", "2035-06-15T10:00:00Z"};
    for (const char* zone : zones) {
        const ScratchFolder data;
        long earned = 0;
        for (const char* now : clocks) {
            std::vector<std::string> arguments = {"-", "--data-dir", data.Path(), "--now", now};
            if (now == clocks[0]) {
                arguments.insert(arguments.end(), {"--player", "regular"});
            }
            const ProgramOutcome launch =
                ChildProgram({"zemlin-drive", arguments, ONE_RUN, {std::string("TZ=") + zone}}).Wait();
            const std::string where = std::string(zone) + " at " + now;
            ASSERT_EQ(launch.status, 0) << where << "\n" << launch.errors;
            EXPECT_EQ(Answered(launch.output, "coins"), earned) << where << ": each run's coins paid once";
            EXPECT_THAT(NegativeNumbers(launch.output), testing::IsEmpty()) << where;
            earned += Answered(launch.output, "run-coins");
        }
    }
}

/// A phone counts its clock from the start of 1970, and the game's dates end with 9999, where its reckoning ahead of
/// the clock needs room.
TEST(Clock, ThePhonesFirstAndTheLastClocksPlayAndOthersAreRefused) {
    for (const char* now : {"1970-01-01T00:00:00Z", "9998-12-31T23:59:59Z"}) {
        const ProgramOutcome launch = Drive("until state == MenuState within 30\nplay\nautoplay 5\nhome\n",
                                            {"--now", now, "--player", "regular"});
        EXPECT_EQ(launch.status, 0) << now << "\n" << launch.errors;
        EXPECT_THAT(launch.errors, testing::Not(testing::HasSubstr("exception"))) << now;
    }
    for (const char* now : {"0001-01-01T00:00:00Z", "1969-12-31T23:59:59Z", "9999-12-31T23:59:59Z"}) {
        const ProgramOutcome refused = Drive("print coins", {"--now", now});
        EXPECT_EQ(refused.status, 2) << now;
        EXPECT_THAT(refused.errors, testing::HasSubstr(std::string("--now: ") + now +
                                                       " is no time that a phone's clock shows: give one from "
                                                       "1970-01-01T00:00:00Z to 9998-12-31T23:59:59Z."))
            << now;
    }
}

}  // namespace
}  // namespace engine

/*
 * Launches the driver with edits to its saved records and checks what later launches in the same
 * data folder read back. An edit or setting that can't be accepted ends the program with status 2
 * before the script prints, while a bad probe met by the running script ends it with status 1.
 */
#include <gmock/gmock.h>

#include "support/ChildProgram.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(DriverSave, EditsTheRecordsBeforeTheStartAndReadsThemAfterARestart) {
    const ScratchFolder data;
    const std::string probes = "print coins\nprint save.local.missionsVersion\nprint save.cloud.unlockedCharacters\n";
    // The edits apply in the order given, so of the two values for `cloud.coins` the later one,
    // 501, stays.
    const ProgramOutcome edited = Drive(probes, {"--data-dir", data.Path(), "--save", "cloud.coins=500", "--save",
                                                 "local.missionsVersion=3", "--save", "cloud.coins=501"});
    EXPECT_EQ(edited.output, "coins=501\nsave.local.missionsVersion=3\nsave.cloud.unlockedCharacters=[\"slick\"]\n")
        << edited.errors;

    // This launch has no `--save`, so equal output means that the edits were stored in the folder.
    EXPECT_EQ(Drive(probes, {"--data-dir", data.Path()}).output, edited.output);

    // The value is valid JSON but of the wrong type for the field, so it passes the parser and is
    // refused by the record.
    const ProgramOutcome refused = Drive(probes, {"--data-dir", data.Path(), "--save", "cloud.coins=\"many\""});
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.errors, HasSubstr("--save: The cloud record can't hold \"many\" as 'coins'"));
    EXPECT_EQ(Drive(probes, {"--data-dir", data.Path()}).output, edited.output) << "nothing written";
}

TEST(DriverSave, RefusesAnEditOrASettingThatMakesNoSense) {
    // The two range cases lie outside 64 bits: the first is above even the largest unsigned
    // number, the second is one below the smallest signed one, and sits inside an array.
    const struct {
        const char *option, *value, *message;
    } cases[] = {
        {"--save", "cloud.coins", "'cloud.coins' is not RECORD.FIELD=JSON."},
        {"--save", "coins=1", "is not RECORD.FIELD=JSON."},
        {"--save", "wallet.coins=1", "There is no record 'wallet'"},
        {"--save", "cloud.wallet=1", "The cloud record has no field 'wallet'."},
        {"--save", "cloud.powerups.jetpack=1", "has no field 'powerups.jetpack'"},
        {"--save", "cloud.coins=five", "'five' is not JSON."},
        {"--save", "cloud.coins=99999999999999999999", "99999999999999999999 is out of the range of a whole number"},
        {"--save", "cloud.coins=[1, -9223372036854775809]", "-9223372036854775809 is out of the range"},
        {"--setting", "refreshinterval", "'refreshinterval' is not KEY=VALUE."},
        {"--setting", "=1", "A setting needs a key."},
        {"--setting", "a=[b] 1", "can't hold a square bracket"},
    };
    for (const auto& [option, value, message] : cases) {
        const ProgramOutcome outcome = Drive("print coins", {option, value});
        EXPECT_EQ(outcome.status, 2) << value;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr(std::string(option) + ": "), HasSubstr(message))) << value;
        // Empty output shows that the script's `print` never ran.
        EXPECT_EQ(outcome.output, "") << value;
    }
    const ProgramOutcome absent = Drive("print keys\nprint save.cloud.wallet");
    EXPECT_EQ(absent.status, 1);
    EXPECT_THAT(absent.errors, HasSubstr("line 2: The cloud record has no field 'wallet'."));
}

}  // namespace
}  // namespace engine

/*
 * Runs the baker over content whose title names a text key and checks the complaints: a misspelt
 * key must be reported with its file, object and key, and a copy with the key spelt right must
 * give no complaint.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "foundation/UsingEngine.h"
#include "support/ChildProgram.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The baker's complaints about a folder of content, with the shipped resources beside it.
std::string BakeMistakes(const std::string& content) {
    return BakerComplaints(content, {"--beside", Folders::Program() + "/resources"});
}

TEST(TextKeysInContent, AMisspeltKeyOfATitleFailsTheBakeWithItsFileAndObject) {
    const std::string fixture = Paths::Full(Folders::Program() + "/../../../tests/content/mistakes/texts");
    EXPECT_THAT(BakeMistakes(fixture),
                AllOf(HasSubstr("MisspeltTitle.lua"), HasSubstr("Line1"), HasSubstr("DAILY_CHALLENGE_WORD_HUTN")));
}

TEST(TextKeysInContent, TheRightKeyBakes) {
    const ScratchFolder content;
    std::string misspelt =
        Files::ReadText(Paths::Full(Folders::Program() + "/../../../tests/content/mistakes/texts/MisspeltTitle.lua"));
    // The fixture must keep its misspelling: if "HUTN" is not found, replace throws
    // std::out_of_range and the test fails instead of baking an unchanged copy.
    Files::WriteText(content / "Title.lua", misspelt.replace(misspelt.find("HUTN"), 4, "HUNT"));
    EXPECT_EQ(BakeMistakes(content.Path()), "");
}

}  // namespace
}  // namespace zemlin

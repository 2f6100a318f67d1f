#include <cstdio>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/TypesFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "foundation/UsingEngine.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// What the baker says about a folder of content, baked with the game's types beside the shipped content; empty when
/// it takes it.
std::string BakeMistakes(const std::string& content) {
    const ScratchFolder folder;
    WriteTypesFile(folder / "types");
    const std::string program = Folders::Program();
    const std::string command = fmt::format("'{}/zemlin-bake' '{}' '{}' '{}' --library '{}' --beside '{}' 2>&1",
                                            program, content, folder / "types", folder / "out",
                                            Paths::Full(program + "/../../../content"), program + "/resources");
    std::string said;
    FILE* baker = popen(command.c_str(), "r");
    for (char line[512]; baker && fgets(line, sizeof line, baker);) {
        said += line;
    }
    const int status = baker ? pclose(baker) : -1;
    return status == 0 ? "" : said.empty() ? "failed" : said;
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
    Files::WriteText(content / "Title.lua", misspelt.replace(misspelt.find("HUTN"), 4, "HUNT"));
    EXPECT_EQ(BakeMistakes(content.Path()), "");
}

}  // namespace
}  // namespace zemlin

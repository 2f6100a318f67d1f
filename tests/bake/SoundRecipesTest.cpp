#include <gmock/gmock.h>

#include "bake/Bakery.h"
#include "engine/assets/TypesFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "support/ScratchFolder.h"

namespace bake {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Bakes one source with the shipped kit, and answers its mistakes.
std::vector<std::string> MistakesIn(const std::string& source) {
    const ScratchFolder folder;
    const BakeOptions options{.content = folder / "content",
                              .output = folder / "resources",
                              .types = folder / "types",
                              .library = {Paths::Full(Folders::Program() + "/../../../content")}};
    WriteTypesFile(options.types);
    Files::WriteAtomically(folder / "content/Noise.lua", AsBytes(source));
    return Bake(options).mistakes;
}

TEST(SoundRecipes, AMistakeFailsTheBakeAndSaysWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"sound.effect { sound.pop {}, { pitch = { 400, 0 } } }", "Layer 2: 'pitch' is 0"},
        {"sound.effect { { lenght = 1 } }", "lenght"},
        {"sound.effect { { pitch = 'H4' } }", "'H4' is no note"},
        {"sound.effect { { gain = { { 1, 0 }, { 0, 1 } } } }", "in order"},
        {"sound.effect { { gain = 0 } }", "silent"},
        {"sound.effect { sound.pop {}, echo = { mix = 1, feedback = 1 } }", "'echo.feedback' is 1"},
        {"music.loop { music.track { 'kazoo', 'C4' } }", "no instrument 'kazoo'"},
        {"music.loop { music.track { 300, 'C4' } }", "Track 1: There is no program number 300"},
        {"music.loop { temp = 90, music.track { 'piano', 'C4' } }", "Unknown entry 'temp'"},
        {"music.loop { music.drums { kick = 'x...x...', hat = 'x.x' } }", "'hat' has 0.75 beats"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_THAT(MistakesIn("return " + recipe), ElementsAre(AllOf(HasSubstr("Noise.lua"), HasSubstr(message))));
    }
}

TEST(SoundRecipes, PatternsBecomeNotesWithHoldsAccentsRepeatsAndSwing) {
    EXPECT_THAT(MistakesIn(R"(
        local piece = music.loop { swing = 0.5, swingUnit = 1,
          music.track { "piano", legato = 1, music.transpose("Bb3! - | . D4+F#4?", 2) },
          music.drums { step = 1 / 2, snare = ".X" },
        }
        local function notesOf(track)
          local words = {}
          for index, note in ipairs(piece.tracks[track].notes) do
            words[index] = ("%g+%g %d %g"):format(table.unpack(note))
          end
          return table.concat(words, ", ")
        end
        assert(notesOf(1) == "0+1 60 0.95, 1.75+0.25 64 0.55, 1.75+0.25 68 0.55", notesOf(1))
        assert(notesOf(2) == "0.75+0.25 38 0.95, 1.75+0.25 38 0.95", notesOf(2))
        return piece
    )"),
                testing::IsEmpty());
}

}  // namespace
}  // namespace bake

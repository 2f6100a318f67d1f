/*
 * Bakes sound and music recipes written in Lua, and judges them by the mistakes reported or the
 * bytes written. A wrong recipe must give one mistake that names its file and its fault. The rules
 * for note patterns are checked by assertions within a recipe, and the last test bakes pieces
 * alone and then together to show that threads do not disturb one another.
 */
#include <map>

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

/// Bakes sources, each named for its resource, with the shipped kit, and answers the bake's mistakes.
std::vector<std::string> BakeAll(const ScratchFolder& folder, const std::map<std::string, std::string>& sources,
                                 int threads = 1) {
    // The kit is found three folders above the program's own, so these tests depend on where the
    // program is built.
    const BakeOptions options{.content = folder / "content",
                              .output = folder / "resources",
                              .types = folder / "types",
                              .library = {Paths::Full(Folders::Program() + "/../../../content")},
                              .threads = threads};
    WriteTypesFile(options.types);
    for (const auto& [name, source] : sources) {
        Files::WriteAtomically(folder / ("content/" + name + ".lua"), AsBytes(source));
    }
    return Bake(options).mistakes;
}

std::vector<std::string> MistakesIn(const std::string& source) {
    // The temporary folder lasts until the whole expression is done, so it outlives the bake.
    return BakeAll(ScratchFolder(), {{"Noise", source}});
}

TEST(SoundRecipes, AMistakeFailsTheBakeAndSaysWhere) {
    // In the last recipe a step is a quarter of a beat: the kick's 8 steps make 2 beats, which the
    // hat's 3 steps, 0.75 beats, do not fit into evenly.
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
    // Each note reads as start+length, key and loudness. Bb3 is key 58, raised by 2 to 60, and its
    // hold makes it 1 beat long. The chord is due at 1.5, but swing delays it by half of the half
    // beat to 1.75, and it still ends at 2. The snare's pattern lasts 1 beat and repeats to fill
    // 2, so its hit at 0.5 sounds at 0.75 and 1.75. A failed assertion comes back as a mistake
    // that shows the notes.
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

/// Every piece has a synthesiser of its own, and they share the sound font's samples.
TEST(SoundRecipes, PiecesBakedSideBySideSoundAsEachAlone) {
    // Each two of these share an instrument: the piano, the flute or the drums.
    const std::map<std::string, std::string> pieces = {
        {"Band", R"(return music.loop { music.drums { kick = "x.x." }, music.track { "piano", "C4 E4 G4 C5" } })"},
        {"Duet",
         R"(return music.loop { music.track { "flute", "G4 A4 B4 D5" }, music.track { "piano", "C3 - G3 -" } })"},
        {"Trio", R"(return music.loop { music.track { "marimba", "C5 E5" }, music.track { "flute", "E4 - - G4" },
                                        music.drums { snare = ".x.x" } })"},
    };
    std::map<std::string, Bytes> alone;
    for (const auto& [name, source] : pieces) {
        // A fresh folder for each piece keeps the outputs apart.
        const ScratchFolder folder;
        ASSERT_THAT(BakeAll(folder, {{name, source}}), testing::IsEmpty());
        alone[name] = Files::Read(folder / ("resources/" + name + ".res"));
    }

    const ScratchFolder folder;
    // One thread for each piece lets all of them be in progress at once.
    ASSERT_THAT(BakeAll(folder, pieces, static_cast<int>(pieces.size())), testing::IsEmpty());
    for (const auto& [name, file] : alone) {
        // Comparing inside EXPECT_TRUE makes a failure print the name and not the contents of both
        // files.
        EXPECT_TRUE(Files::Read(folder / ("resources/" + name + ".res")) == file) << name;
    }
}

}  // namespace
}  // namespace bake

/*
 * Writes small SVG and Lua sources into a scratch folder, bakes them, and loads the results to
 * check pixels, places and names, or reads the mistakes the bake reports. The fixture points the
 * resource search at the bake's output, so a load after a bake finds what was just made. A drawing
 * of 8 by 4 units serves nearly throughout: its only mark is at the top left, which shows which
 * way up a picture is and where its edges lie.
 */
#include <gmock/gmock.h>

#include "bake/Bakery.h"
#include "bake/pictures/Svg.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypesFile.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteAtlas.h"
#include "support/ScratchFolder.h"

namespace bake {
namespace {

using namespace engine;

/// 8 by 4 units: a half clear red square at the top left, and nothing else.
std::string Svg(const std::string& attributes = "") {
    // An opacity of 0.6 becomes an alpha of 153, the number the pixel checks look for. The
    // attributes go on the outermost element, where the baker reads its settings.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4' " + attributes +
           "><rect width='2' height='2' fill='red' opacity='0.6'/></svg>";
}

class BakingPictures : public testing::Test {
protected:
    std::vector<std::string> MistakesOf(std::initializer_list<std::pair<std::string, std::string>> files) {
        // Files from an earlier call in the same test stay in place unless a new one has the same
        // path.
        for (const auto& [path, text] : files) {
            Files::CreateFolder(Paths::Parent(folder / ("content/" + path)));
            Files::WriteText(folder / ("content/" + path), text);
        }
        // The bake is given this file's path, so it has to be written first.
        WriteTypesFile(folder / "types");
        Resources::SetSearchFolders({folder / "out"});
        return Bake({.content = folder / "content",
                     .output = folder / "out",
                     .types = folder / "types",
                     .cache = folder / "cache",
                     .bakerVersion = "1",
                     .threads = 2})
            .mistakes;
    }

    ScratchFolder folder;
};

TEST(SvgAttribute, IsReadFromTheOutermostElementOnly) {
    // Names that merely contain the wanted one do not count. A missing attribute, a badly quoted
    // one and one on an inner element all read as empty, just like one that is set to nothing.
    const struct {
        const char* document;
        const char* value;
    } cases[] = {
        {"<?xml version='1.0'?><svg data-a='1 2'>", "1 2"},
        {"<svg\n  data-a = \"3\">", "3"},
        {"<svg old-data-a='1' data-ab='2' data-a='4'>", "4"},
        {"<svg data-a=''>", ""},
        {"<svg data-a='5\">", ""},
        {"<svg data-a=6>", ""},
        {"<svg><g data-a='7'/></svg>", ""},
    };
    for (const auto& [document, value] : cases) {
        EXPECT_EQ(SvgAttribute(document, "data-a"), value) << document;
    }
}

TEST_F(BakingPictures, MakesATextureWhoseClearPixelsKeepTheColour) {
    ASSERT_THAT(MistakesOf({{"Tile.svg", Svg("data-repeats='true'")}}), testing::IsEmpty());
    const auto texture = Resources::Load<Texture>("Tile");
    EXPECT_TRUE(texture->Sampling().repeats);
    // Rows count from the bottom, so (0, 3) is the top left of a picture 4 pixels high.
    EXPECT_EQ(texture->Pixels().At(0, 3), (Color32{255, 0, 0, 153}));
    // The far corner is clear yet still red. Were it black, smoothing between pixels would darken
    // the edge of the square.
    EXPECT_EQ(texture->Pixels().At(7, 0), (Color32{255, 0, 0, 0}));
}

TEST_F(BakingPictures, PacksSpritesApartWithTheirBordersAndPadding) {
    // The loop makes 40 sprites, and the file in a folder within _sprites adds one under its bare
    // file name. Double square brackets let the SVG keep its quotes inside Lua.
    const std::string atlasSource =
        "local sprites = {}\n"
        "for index = 1, 40 do sprites['copy' .. index] = [[" +
        Svg() +
        "]] end\n"
        "return native.atlas { folder = '_sprites', sprites = sprites }";
    ASSERT_THAT(MistakesOf({{"Atlas.lua", atlasSource},
                            {"_sprites/deep/frame.svg",
                             Svg("old-data-border='9' data-border='1 0.5 2 1.5' data-padding = '-1'")}}),
                testing::IsEmpty());
    const auto atlas = Resources::Load<SpriteAtlas>("Atlas");
    ASSERT_EQ(atlas->sprites.size(), 41u);
    // An atlas has 4 pixels to a unit, so 1, 0.5, 2 and 1.5 become 4, 2, 8 and 6.
    EXPECT_EQ(atlas->Find("frame")->border, (Insets{4, 2, 8, 6}));
    // A padding of -1 takes one unit from each side of 8.
    EXPECT_EQ(atlas->Find("frame")->PaddedWidth() * atlas->pixelSize, 6);
    for (const AtlasSprite& sprite : atlas->sprites) {
        // The outermost pixel of the gutter, 4 away from the sprite, repeats the nearest corner:
        // tinted at the top left, clear at the bottom right. A neighbour packed too close would
        // overwrite it.
        EXPECT_EQ(atlas->texture->Pixels().At(sprite.x - 4, sprite.y + sprite.height + 3).a, 153) << sprite.name;
        EXPECT_EQ(atlas->texture->Pixels().At(sprite.x + sprite.width + 3, sprite.y - 4).a, 0) << sprite.name;
    }
}

TEST_F(BakingPictures, PacksOntoTheLeastArea) {
    // Each sprite is 32 by 16 pixels, and takes 40 by 24 with its gutters. With 41 of them, a prime, only one column
    // or one row leaves no pixel unused.
    const std::string atlasSource =
        "local sprites = {}\n"
        "for index = 1, 41 do sprites['copy' .. index] = [[" +
        Svg() +
        "]] end\n"
        "return native.atlas { sprites = sprites }";
    ASSERT_THAT(MistakesOf({{"Atlas.lua", atlasSource}}), testing::IsEmpty());
    const auto atlas = Resources::Load<SpriteAtlas>("Atlas");
    // That is 39360 pixels, as 40 by 984 or 1640 by 24.
    EXPECT_EQ(atlas->texture->Width() * atlas->texture->Height(), 41 * 40 * 24);
}

TEST_F(BakingPictures, PutsEachTableOfPagesOnATextureOfItsOwn) {
    const std::string atlasSource = "return native.atlas { sprites = { coin = [[" + Svg() +
                                    "]] }, pages = { { flag = [[" + Svg("data-padding='1'") + "]], pennant = [[" +
                                    Svg() + "]] } } }";
    // The pole names a sprite on a later page, so the bake's check of sprite names has to look
    // beyond the first.
    ASSERT_THAT(MistakesOf({{"Atlas.lua", atlasSource},
                            {"Pole.lua", "return object { Sprite { atlas = 'Atlas', sprite = 'pennant' } }"}}),
                testing::IsEmpty());
    const auto atlas = Resources::Load<SpriteAtlas>("Atlas");
    ASSERT_EQ(atlas->laterPages.size(), 1u);
    EXPECT_EQ(atlas->Find("coin")->page, 0);
    for (const char* name : {"flag", "pennant"}) {
        const AtlasSprite& sprite = *atlas->Find(name);
        EXPECT_EQ(sprite.page, 1) << name;
        EXPECT_EQ(atlas->PageOf(sprite), atlas->laterPages.front()) << name;
        EXPECT_EQ(atlas->laterPages.front()->Pixels().At(sprite.x, sprite.y + sprite.height - 1).a, 153) << name;
    }
    // A single number stands for all four sides, at 4 pixels to the unit.
    EXPECT_EQ(atlas->Find("flag")->padding, (Insets{4, 4, 4, 4}));
    // Only the coin, 32 by 16 with its gutters of 4, is left on the first texture.
    EXPECT_EQ(atlas->texture->Width() * atlas->texture->Height(), 40 * 24);
}

TEST_F(BakingPictures, NamesWhatIsWrong) {
    const auto atlasOf = [](const std::string& svg) {
        return "return native.atlas { sprites = { coin = [[" + svg + "]] } }";
    };
    // A border of 2 takes the whole height of 4 from above and below, so no middle remains. An
    // entry without a key has a number where its name should be, and is refused like an empty
    // table.
    const struct {
        std::string source;
        const char* message;
    } cases[] = {
        {"return object { Sprite { atlas = 'Atlas', sprite = 'cion' } }", "There is no sprite 'cion' in 'Atlas'."},
        {atlasOf("<svg"), "Sprite 'coin': The SVG cannot be drawn"},
        {atlasOf("<svg xmlns='http://www.w3.org/2000/svg'/>"), "needs a width and a height"},
        {atlasOf(Svg("data-border='2'")), "must leave a middle"},
        {atlasOf(Svg("data-padding='1 2'")), "one number or four"},
        {"return native.atlas { sprites = { 'unnamed' } }", "An atlas needs sprites"},
        {"return native.atlas { sprites = { coin = [[" + Svg() + "]] }, pages = { {} } }", "An atlas needs sprites"},
        {"return native.atlas { sprites = { coin = [[" + Svg() + "]] }, pages = { { coin = [[" + Svg() + "]] } } }",
         "There are two sprites named 'coin'."},
        {"return native.font { file = 'none.otf' }", "There is no file"},
    };
    for (const auto& [source, message] : cases) {
        // The sound atlas is baked beside the faulty source, which the misspelt sprite needs for
        // its lookup. Exactly one mistake may come back, so the good file must add none.
        EXPECT_THAT(MistakesOf({{"Atlas.lua", atlasOf(Svg())}, {"Faulty.lua", source}}),
                    testing::ElementsAre(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake

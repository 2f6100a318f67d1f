// The recipe `native.atlas`: SVG documents, drawn and packed onto one texture.
//
//     native.atlas { folder = "Interface/_sprites", sprites = { coin = document } }
//
// Each SVG file in and below the folder is a sprite under its file name. A document's width and height are its natural
// size in units. On its outermost element, `data-border` makes it a sliced one and `data-padding` gives it room or, if
// negative, an overhang for a shadow. Both are in units: one number, or left, bottom, right and top.

#include <algorithm>
#include <climits>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bake/Blame.h"
#include "bake/Extension.h"
#include "bake/pictures/Svg.h"
#include "bake/pictures/Textures.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/widgets/SpriteAtlas.h"

namespace bake {

namespace {

/// Pixels around each sprite that repeat its edge, and the grid that sprites start on. It keeps neighbours apart down
/// to a quarter of the size.
constexpr int GUTTER = 4;
constexpr int SMALLEST_SIDE = 256;
constexpr int LARGEST_SIDE = 4096;

struct AtlasTable {
    static void Describe(TypeBuilder<AtlasTable>& type) {
        type.Field("folder", &AtlasTable::folder)
            .Field("sprites", &AtlasTable::sprites)
            .Field("density", &AtlasTable::density);
    }

    std::string folder;
    Value sprites;
    float density = 4;  ///< Pixels per unit. A screen 1080 pixels wide shows 3.4.
};

struct Picture {
    AtlasSprite sprite;
    Image image;
};

int CellSide(int side) {
    return (side + GUTTER - 1) / GUTTER * GUTTER + 2 * GUTTER;
}

std::map<std::string, std::string> CollectDocuments(Job& job, const AtlasTable& recipe) {
    std::map<std::string, std::string> documents;
    const auto add = [&](const std::string& name, std::string document) {
        if (!documents.try_emplace(name, std::move(document)).second) {
            throw FormatError(fmt::format("There are two sprites named '{}'.", name));
        }
    };
    if (recipe.sprites.IsMap()) {
        for (const auto& [name, document] : recipe.sprites.AsMap()) {
            add(name, document.AsText());
        }
    }
    for (const std::string& path : recipe.folder.empty() ? std::vector<std::string>() : job.List(recipe.folder)) {
        if (path.ends_with(".svg")) {
            add(ResourceOf(Paths::Name(path)), job.ReadText(path));
        }
    }
    return documents;
}

Insets ReadInsets(std::string_view document, std::string_view attribute, float density) {
    std::istringstream words{std::string(SvgAttribute(document, attribute))};
    std::vector<int> pixels;
    for (float units = 0; words >> units;) {
        pixels.push_back(RoundToInt(units * density));
    }
    if (!words.eof() || (pixels.size() > 1 && pixels.size() != 4)) {
        throw FormatError(fmt::format("{} takes one number or four.", attribute));
    }
    pixels.resize(4, pixels.empty() ? 0 : pixels.front());
    return {pixels[0], pixels[1], pixels[2], pixels[3]};
}

Picture Draw(const std::string& name, std::string_view document, float density) {
    Image image = DrawSvg(document, density);
    const Insets border = ReadInsets(document, "data-border", density);
    if (std::min({border.left, border.bottom, border.right, border.top}) < 0 ||
        border.left + border.right >= image.Width() || border.bottom + border.top >= image.Height()) {
        throw FormatError("Its border must leave a middle to stretch.");
    }
    const Insets padding = ReadInsets(document, "data-padding", density);
    return {{name, 0, 0, image.Width(), image.Height(), border, padding}, std::move(image)};
}

/// Sets the pictures out in rows, in their order. Answers the height that they take.
int PlaceInRows(std::vector<Picture>& pictures, int width) {
    int x = 0;
    int rowBottom = 0;
    int top = GUTTER;
    for (auto& [sprite, image] : pictures) {
        if (CellSide(sprite.width) > width) {
            return INT_MAX;
        }
        if (x + CellSide(sprite.width) > width) {
            x = 0;
            rowBottom = top;
        }
        sprite.x = x + GUTTER;
        sprite.y = rowBottom + GUTTER;
        x += CellSide(sprite.width);
        top = std::max(top, rowBottom + CellSide(sprite.height));
    }
    return top;
}

void PasteWithGutter(Image& sheet, const Picture& picture) {
    const auto& [sprite, image] = picture;
    for (int y = -GUTTER; y < CellSide(sprite.height) - GUTTER; ++y) {
        const std::span<const Color32> from = image.Row(Clamp(y, 0, sprite.height - 1));
        const std::span<Color32> to = sheet.Row(sprite.y + y).subspan(sprite.x - GUTTER, CellSide(sprite.width));
        std::ranges::fill(to.first(GUTTER), from.front());
        std::ranges::copy(from, to.begin() + GUTTER);
        std::ranges::fill(to.subspan(GUTTER + sprite.width), from.back());
    }
}

Image Pack(std::vector<Picture>& pictures) {
    std::ranges::stable_sort(pictures, {}, [](const Picture& picture) { return -picture.sprite.height; });
    for (int width = SMALLEST_SIDE; width <= LARGEST_SIDE; width *= 2) {
        if (const int height = PlaceInRows(pictures, width); height <= width) {
            Image sheet(width, height);
            for (const Picture& picture : pictures) {
                PasteWithGutter(sheet, picture);
            }
            return sheet;
        }
    }
    throw FormatError(fmt::format("The sprites do not fit on {0} by {0} pixels.", LARGEST_SIDE));
}

Value MakeAtlas(Job& job, const Value& table) {
    const auto recipe = ReadAs<AtlasTable>(table);
    std::vector<Picture> pictures;
    for (const auto& [name, document] : CollectDocuments(job, recipe)) {
        pictures.push_back(
            Blaming(fmt::format("Sprite '{}'", name), [&] { return Draw(name, document, recipe.density); }));
        job.Offer("sprite", name);
    }
    if (pictures.empty()) {
        throw FormatError("An atlas needs sprites: a table of them by name, or a folder with SVG files.");
    }
    Image sheet = Pack(pictures);

    SpriteAtlas atlas;
    atlas.pixelSize = 1 / recipe.density;
    for (const Picture& picture : pictures) {
        atlas.sprites.push_back(picture.sprite);
    }
    Value description = DescriptionOf(atlas);
    description.AsMap().Set("texture", DescribeTexture(std::move(sheet), {.mipmaps = true}));
    return description;
}

const Extension ATLAS(Recipe{"atlas", &MakeAtlas});

}  // namespace

}  // namespace bake

// The recipe `native.atlas`: SVG documents, drawn and packed onto a texture, or onto a few.
//
//     native.atlas { folder = "Interface/_sprites", sprites = { coin = document }, pages = { { flag = document } } }
//
// Each SVG file in and below the folder is a sprite under its file name. Each table of `pages` goes on a texture of its
// own, whose pixels a game loads only when one of its sprites is drawn; the names are one set across all pages. A
// document's width and height are its natural size in units. On its outermost element, `data-border` makes it a sliced
// one and `data-padding` gives it room or, if negative, an overhang for a shadow. Both are in units: one number, or
// left, bottom, right and top.

#include <algorithm>
#include <climits>
#include <map>
#include <set>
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
constexpr int LARGEST_SIDE = 4096;

struct AtlasTable {
    static void Describe(TypeBuilder<AtlasTable>& type) {
        type.Field("folder", &AtlasTable::folder)
            .Field("sprites", &AtlasTable::sprites)
            .Field("pages", &AtlasTable::pages)
            .Field("density", &AtlasTable::density);
    }

    std::string folder;
    Value sprites;
    std::vector<Value> pages;  ///< After the first, which holds `sprites` and the folder's.
    float density = 4;         ///< Pixels per unit. A screen 1080 pixels wide shows 3.4.
};

struct Picture {
    AtlasSprite sprite;
    Image image;
};

int CellSide(int side) {
    return (side + GUTTER - 1) / GUTTER * GUTTER + 2 * GUTTER;
}

/// The documents of each page, by sprite name.
using PageDocuments = std::vector<std::map<std::string, std::string>>;

PageDocuments CollectDocuments(Job& job, const AtlasTable& recipe) {
    PageDocuments pages(1 + recipe.pages.size());
    std::set<std::string> names;
    const auto add = [&](std::size_t page, const std::string& name, std::string document) {
        if (!names.insert(name).second) {
            throw FormatError(fmt::format("There are two sprites named '{}'.", name));
        }
        pages[page].emplace(name, std::move(document));
    };
    const auto addTable = [&](std::size_t page, const Value& table) {
        if (table.IsMap()) {
            for (const auto& [name, document] : table.AsMap()) {
                add(page, name, document.AsText());
            }
        }
    };
    addTable(0, recipe.sprites);
    for (const std::string& path : recipe.folder.empty() ? std::vector<std::string>() : job.List(recipe.folder)) {
        if (path.ends_with(".svg")) {
            add(0, ResourceOf(Paths::Name(path)), job.ReadText(path));
        }
    }
    for (std::size_t later = 0; later < recipe.pages.size(); ++later) {
        addTable(later + 1, recipe.pages[later]);
    }
    return pages;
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
    const AtlasSprite sprite{
        .name = name, .width = image.Width(), .height = image.Height(), .border = border, .padding = padding};
    return {sprite, std::move(image)};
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

/// Without a GPU the game holds every pixel of the sheet, and several copies of each at smaller sizes, so the sheet
/// takes the width, on the gutters' grid, that leaves the least area. Neither side need be a power of two.
Image Pack(std::vector<Picture>& pictures) {
    std::ranges::stable_sort(pictures, {}, [](const Picture& picture) { return -picture.sprite.height; });
    const auto widest = std::ranges::max(pictures, {}, [](const Picture& picture) { return picture.sprite.width; });
    int bestWidth = 0;
    long bestArea = LONG_MAX;
    for (int width = CellSide(widest.sprite.width); width <= LARGEST_SIDE; width += GUTTER) {
        const int height = PlaceInRows(pictures, width);
        if (height <= LARGEST_SIDE && long{width} * height < bestArea) {
            bestWidth = width;
            bestArea = long{width} * height;
        }
    }
    if (bestWidth == 0) {
        throw FormatError(fmt::format("The sprites do not fit on {0} by {0} pixels.", LARGEST_SIDE));
    }
    Image sheet(bestWidth, PlaceInRows(pictures, bestWidth));
    for (const Picture& picture : pictures) {
        PasteWithGutter(sheet, picture);
    }
    return sheet;
}

/// Draws the page's sprites and packs them. Its pictures join the atlas.
Value MakePage(Job& job, const std::map<std::string, std::string>& documents, float density, int page,
               SpriteAtlas& atlas) {
    std::vector<Picture> pictures;
    for (const auto& [name, document] : documents) {
        pictures.push_back(Blaming(fmt::format("Sprite '{}'", name), [&] { return Draw(name, document, density); }));
        pictures.back().sprite.page = page;
        job.Offer("sprite", name);
    }
    if (pictures.empty()) {
        throw FormatError("An atlas needs sprites on each page: a table of them by name, or a folder with SVG files.");
    }
    Image sheet = Pack(pictures);
    for (const Picture& picture : pictures) {
        atlas.sprites.push_back(picture.sprite);
    }
    return DescribeTexture(std::move(sheet), {.mipmaps = true});
}

Value MakeAtlas(Job& job, const Value& table) {
    const auto recipe = ReadAs<AtlasTable>(table);
    const PageDocuments documents = CollectDocuments(job, recipe);
    SpriteAtlas atlas;
    atlas.pixelSize = 1 / recipe.density;
    std::vector<Value> textures;
    for (std::size_t page = 0; page < documents.size(); ++page) {
        textures.push_back(MakePage(job, documents[page], recipe.density, static_cast<int>(page), atlas));
    }
    Value description = DescriptionOf(atlas);
    description.AsMap().Set("texture", std::move(textures.front()));
    description.AsMap().Set("laterPages", ValueList(std::make_move_iterator(textures.begin() + 1),
                                                    std::make_move_iterator(textures.end())));
    return description;
}

const Extension ATLAS(Recipe{"atlas", &MakeAtlas});

}  // namespace

}  // namespace bake

/*
 * Lays pictures out in rows and pastes them onto one sheet. ThatFits tries InRows with more and
 * more columns until the sheet is within the size limit, and ContactSheet then paints at the
 * places found.
 */
#include "bake/preview/ContactSheet.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace bake {

using namespace engine;

namespace {

constexpr std::size_t FEWEST_COLUMNS = 4;
constexpr int GUTTER = 4;
constexpr Color32 PAPER{60, 64, 80, 255};

struct Place {
    int left;
    int top;
};

struct Layout {
    std::vector<Place> places;
    int width = 0;
    int height = 0;
};

Layout InRows(const std::vector<Image>& pictures, std::size_t columns) {
    Layout layout;
    Place next{GUTTER, GUTTER};
    for (const Image& picture : pictures) {
        layout.places.push_back(next);
        next.left += picture.Width() + GUTTER;
        layout.width = std::max(layout.width, next.left);
        layout.height = std::max(layout.height, next.top + picture.Height() + GUTTER);
        if (layout.places.size() % columns == 0) {
            // The height already includes the gutter below the tallest picture, so the next row
            // can start right there.
            next = {GUTTER, layout.height};
        }
    }
    return layout;
}

Layout ThatFits(const std::vector<Image>& pictures) {
    // The last try puts everything in one row. With no pictures, four columns are still tried
    // once.
    for (std::size_t columns = FEWEST_COLUMNS; columns <= std::max(pictures.size(), FEWEST_COLUMNS); ++columns) {
        if (Layout layout = InRows(pictures, columns); std::max(layout.width, layout.height) <= Image::MAX_SIDE) {
            return layout;
        }
    }
    throw ArgumentError("That is too much for one sheet. Preview a smaller folder.");
}

}  // namespace

Image ContactSheet(const std::vector<Image>& pictures) {
    const auto [places, width, height] = ThatFits(pictures);
    Image sheet(width, height, PAPER);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // Places count from the top, Paste from the bottom: in a sheet 428 high, a picture of 420
        // at top 4 goes to 428 - 4 - 420 = 4.
        sheet.Paste(pictures[index], places[index].left, height - places[index].top - pictures[index].Height());
    }
    return sheet;
}

}  // namespace bake

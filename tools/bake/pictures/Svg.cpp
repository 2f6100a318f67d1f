/*
 * Renders an SVG document through librsvg and cairo into an Image, and looks up single attributes
 * of its outermost tag by plain text search. DrawSvg parses the document, sizes a surface for it
 * and draws; ToImage then converts cairo's pixels, and BleedIntoClearPixels gives colour to the
 * clear ones. Library objects are held by Owned, so they are released on the throwing paths too.
 */
#include "bake/pictures/Svg.h"

#include <memory>

#include <librsvg/rsvg.h>

#include "engine/runtime/Errors.h"

namespace bake {

using namespace engine;

namespace {

// The release function is part of the type, so the deleter holds no state. It is not called for a
// null pointer.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, decltype([](T* object) { RELEASE(object); })>;

// Takes over the error. Its message is copied into the exception before unwinding frees it.
[[noreturn]] void Throw(GError* error) {
    const Owned<GError, &g_error_free> owned(error);
    throw FormatError(std::string("The SVG cannot be drawn: ") + error->message);
}

/// Cairo's pixels are premultiplied words, from the top row down.
Image ToImage(cairo_surface_t* surface) {
    // Cairo may still hold back drawing; the pixel data is complete only after a flush.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // One pointer can run through all rows, as 32-bit pixels leave no padding at a row's end.
    const auto* word = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Color32& pixel : image.Pixels()) {
        if (const std::uint32_t alpha = *word >> 24; alpha > 0) {
            const auto channel = [&](int shift) {
                // Undoes the premultiplication, rounding to nearest: 64 stored at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128.
                return std::uint8_t(((*word >> shift & 0xFF) * 255 + alpha / 2) / alpha);
            };
            pixel = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        }
        ++word;
    }
    image.FlipRows();
    return image;
}

// Spreads outwards from all painted pixels at once, breadth first, so each clear pixel is reached
// from one that is the fewest steps away.
void BleedIntoClearPixels(Image& image) {
    Color32* const pixels = image.Pixels().data();
    const int width = image.Width();
    const int count = width * image.Height();

    std::vector<char> isColored(count);
    std::vector<int> queue;
    queue.reserve(count);
    for (int index = 0; index < count; ++index) {
        if (pixels[index].a > 0) {
            isColored[index] = true;
            queue.push_back(index);
        }
    }
    // Ends early once every pixel is queued. A wholly clear image queues none and stays as it is.
    for (std::size_t next = 0; next < queue.size() && std::ssize(queue) < count; ++next) {
        const int from = queue[next];
        const int x = from % width;
        // At a row's edge the sideways neighbour is the pixel itself, which is already coloured
        // and so skipped. Without that, index 4 of a picture 4 wide would spread to index 3, the
        // far end of another row.
        for (const int to : {x > 0 ? from - 1 : from, x + 1 < width ? from + 1 : from, from - width, from + width}) {
            if (to >= 0 && to < count && !isColored[to]) {
                isColored[to] = true;
                pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
                queue.push_back(to);
            }
        }
    }
}

}  // namespace

Image DrawSvg(std::string_view document, float scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, &g_object_unref> svg(
        rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error));
    if (!svg) {
        Throw(error);
    }

    double width = 0;
    double height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height);
    // A size of 0 fails the check below, which also keeps the divisions by width and height sound.
    const int columns = RoundToInt(width * scale);
    const int rows = RoundToInt(height * scale);
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > Image::MAX_SIDE) {
        throw FormatError("The SVG needs a width and a height that come to between 1 and 8192 pixels.");
    }

    const Owned<cairo_surface_t, &cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
    const Owned<cairo_t, &cairo_destroy> canvas(cairo_create(surface.get()));
    // Scales by the rounded size, so the drawing fills the surface exactly: 10.4 units on 10
    // columns are drawn at about 0.96.
    cairo_scale(canvas.get(), columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        Throw(error);
    }

    Image image = ToImage(surface.get());
    BleedIntoClearPixels(image);
    return image;
}

// Read by hand rather than with std::regex, whose compiler fills the standard library's shared character tables
// unguarded, while every worker of the bake reads attributes at once.
std::string_view SvgAttribute(std::string_view document, std::string_view name) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    constexpr std::string_view QUOTES = "'\"";
    document.remove_prefix(std::min(document.find("<svg"), document.size()));
    const std::string_view tag = document.substr(0, document.find('>'));
    for (std::size_t at = tag.find_first_of(SPACE); at != std::string_view::npos;
         at = tag.find_first_of(SPACE, at + 1)) {
        std::string_view rest = tag.substr(at + 1);
        // The name must directly follow white space, so "repeats" is not found within
        // "data-repeats".
        if (!rest.starts_with(name)) {
            continue;
        }
        rest.remove_prefix(std::min(rest.find_first_not_of(SPACE, name.size()), rest.size()));
        if (!rest.starts_with('=')) {
            continue;
        }
        rest.remove_prefix(std::min(rest.find_first_not_of(SPACE, 1), rest.size()));
        const bool quoted = !rest.empty() && QUOTES.find(rest[0]) != std::string_view::npos;
        const std::size_t end = quoted ? rest.find_first_of(QUOTES, 1) : std::string_view::npos;
        if (end != std::string_view::npos && rest[end] == rest[0]) {
            return rest.substr(1, end - 1);
        }
    }
    return {};
}

}  // namespace bake

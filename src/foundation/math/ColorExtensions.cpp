/*
 * Brightens a colour to its fullest and paints filled circles into textures.
 */
#include "foundation/math/ColorExtensions.h"

#include "engine/render/Texture.h"

namespace zemlin {

Color NormalizeRGB(Color color) {
    // (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25), and alpha is kept. Zero is left out because it would
    // be the divisor.
    const float largest = std::max({color.r, color.g, color.b});
    return largest == 0 ? color : Color{color.r / largest, color.g / largest, color.b / largest, color.a};
}

Texture& Circle(Texture& texture, int x, int y, int radius, Color color) {
    Image image = texture.Pixels();
    for (int row = 0; row < image.Height(); ++row) {
        for (int column = 0; column < image.Width(); ++column) {
            // Strictly less, so radius 1 paints the centre alone and radius 0 nothing. The centre
            // may lie outside the image.
            if (std::hypot(x - column, y - row) < std::abs(radius)) {
                image.Row(row)[column] = Color32::From(color);
            }
        }
    }
    texture.SetPixels(std::move(image));
    return texture;
}

}  // namespace zemlin

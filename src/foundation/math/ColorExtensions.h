#pragma once

#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Texture;
}

namespace zemlin {

/// As bright as its hue allows. Black stays black.
Color NormalizeRGB(Color color);

/// Paints the pixels that are less than the radius from the centre.
Texture& Circle(Texture& texture, int x, int y, int radius, Color color);

}  // namespace zemlin

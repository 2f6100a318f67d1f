#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace bake {

/// The pictures in rows from the top left, each row as tall as its tallest. There are four to a row, or as many more as
/// it takes for one image to hold them all. Throws `ArgumentError` if none can.
engine::Image ContactSheet(const std::vector<engine::Image>& pictures);

}  // namespace bake

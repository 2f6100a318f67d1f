#pragma once

#include <cstdint>

namespace engine {

// Every scene object lies on one layer. Cameras, rays and contacts choose layers by mask; the game names them.

inline constexpr int LAYER_COUNT = 32;

using LayerSet = std::uint32_t;

inline constexpr LayerSet ALL_LAYERS = ~LayerSet(0);

/// Empty for a number that is no layer.
constexpr LayerSet LayerBit(int layer) {
    return layer >= 0 && layer < LAYER_COUNT ? LayerSet(1) << layer : 0;
}

}  // namespace engine

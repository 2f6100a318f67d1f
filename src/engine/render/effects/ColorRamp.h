#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"

namespace engine {

/// Colours along the way from 0 to 1, blended between keys. With no keys it is white.
struct ColorRamp {
    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        float at = 0;
        Color color;
    };

    static void Describe(TypeBuilder<ColorRamp>& type);

    static ColorRamp Between(Color first, Color last) { return {{{0, first}, {1, last}}}; }

    Color At(float position) const;

    std::vector<Key> keys;  ///< In rising order.
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace engine {

/// How bright a colour looks on a screen, 0 for black to 1 for white, by the formula that the web's accessibility
/// guidelines give: each channel made linear, then weighted as the eye weights it.
inline float Luminance(Vec3 rgb) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(rgb.r) + 0.7152f * linear(rgb.g) + 0.0722f * linear(rgb.b);
}

/// The contrast ratio of those guidelines, from 1 (the same) to 21 (black on white). Text wants 4.5, large text 3.
inline float Contrast(Vec3 one, Vec3 other) {
    const auto [darker, lighter] = std::minmax(Luminance(one), Luminance(other));
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// Of two opaque colours: their alpha is left out.
inline float Contrast(Color one, Color other) {
    return Contrast(Vec3(one.r, one.g, one.b), Vec3(other.r, other.g, other.b));
}

/// A colour laid over an opaque ground at its own alpha, as it is seen.
inline Color Over(Color top, Color ground) {
    return Lerp(ground, top, top.a).WithAlpha(1);
}

}  // namespace engine

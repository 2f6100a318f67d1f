/*
 * Holds the named colours and the pixel check that the picture tests share.
 */
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace engine {

inline constexpr Color32 BLACK{0, 0, 0, 255};
inline constexpr Color32 WHITE{255, 255, 255, 255};
inline constexpr Color32 RED{255, 0, 0, 255};
inline constexpr Color32 GREEN{0, 255, 0, 255};
inline constexpr Color32 BLUE{0, 0, 255, 255};

inline testing::AssertionResult Shows(const Image& image, int x, int y, Color32 expected, int tolerance = 2) {
    const Color32 seen = image.At(x, y);
    // The channels widen to int before the subtraction, so it cannot wrap. The worst channel
    // decides: {128, 126, 0, 255} is 2 away from {128, 128, 0, 255} and still passes.
    const int error = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                std::abs(seen.b - expected.b), std::abs(seen.a - expected.a)});
    // The plus signs print the channels as numbers instead of characters.
    return (error <= tolerance ? testing::AssertionSuccess() : testing::AssertionFailure())
           << "the pixel at " << x << ", " << y << " is " << +seen.r << " " << +seen.g << " " << +seen.b << " "
           << +seen.a;
}

}  // namespace engine

/*
 * Keeps colours as floats for arithmetic and as bytes for storage. The operators do not clamp, so
 * white plus white has channels of 2; `Color32::From` brings such values back into range. A byte
 * colour comes through `ToColor` and `From` unchanged.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"
#include "engine/reflect/Described.h"

namespace engine {

/// Channels are 0 to 1, not premultiplied.
struct Color {
    static void Describe(TypeBuilder<Color>& type);

    // Only declared here, because `Color` is incomplete inside its own braces. The `constexpr`
    // definitions follow the struct.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// A colour in a byte a channel, as images and vertices store it.
struct Color32 {
    static void Describe(TypeBuilder<Color32>& type);

    static constexpr Color32 From(const Color& color) {
        // Clamping comes first, since converting a float beyond a byte's range is undefined. The
        // added half rounds to nearest: 0.5 becomes 127.5, then 128.
        const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine

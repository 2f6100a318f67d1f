#pragma once

/// How UTF-16 spreads a character beyond U+FFFF over two units.
namespace zemlin::utf16 {

inline constexpr int FIRST_PAIRED = 0x10000;
inline constexpr int HIGH_BASE = 0xD800;
inline constexpr int LOW_BASE = 0xDC00;
inline constexpr int BITS_PER_UNIT = 10;
inline constexpr int UNIT_MASK = (1 << BITS_PER_UNIT) - 1;

constexpr bool IsHigh(int unit) {
    return (unit & ~UNIT_MASK) == HIGH_BASE;
}

constexpr bool IsLow(int unit) {
    return (unit & ~UNIT_MASK) == LOW_BASE;
}

}  // namespace zemlin::utf16

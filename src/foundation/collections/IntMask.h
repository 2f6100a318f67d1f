/*
 * Wraps an int so that single bits can be read and set by number, while conversions both ways let
 * it stand in for a plain int.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// An integer as 32 flags. Bit numbers wrap around, so 32 is 0.
struct IntMask {
    static void Describe(TypeBuilder<IntMask>& type);

    constexpr IntMask(int bits = 0) : mask(bits) {}
    constexpr operator int() const { return mask; }

    constexpr bool operator[](int bit) const { return (mask & Only(bit)) != 0; }
    constexpr void Set(int bit, bool isSet) { mask = isSet ? mask | Only(bit) : mask & ~Only(bit); }

    int mask;

private:
    // `& 31` keeps the shift within the width of the type: 33 selects bit 1, and -1 selects bit
    // 31.
    static constexpr int Only(int bit) { return static_cast<int>(std::uint32_t{1} << (bit & 31)); }
};

}  // namespace zemlin

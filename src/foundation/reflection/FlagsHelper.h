#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Tests and sets the bits of an enumeration declared with `ENGINE_FLAGS`.
class FlagsHelper {
public:
    /// One bit in common is enough, so a flag of 0 is never set.
    template <DescribedEnum T>
    static bool IsSet(T flags, T flag) {
        return HasAnyFlag(flags, flag);
    }

    template <DescribedEnum T>
    static void Set(T& flags, T flag) {
        flags |= flag;
    }

    template <DescribedEnum T>
    static void Unset(T& flags, T flag) {
        flags &= ~flag;
    }

    /// Bits that belong to no member stay as they are.
    template <DescribedEnum T>
    static void SetEverything(T& flags) {
        for (const T member : EnumValues<T>()) {
            Set(flags, member);
        }
    }

    template <DescribedEnum T>
    static void SetNothing(T& flags) {
        flags = T();
    }
};

}  // namespace zemlin

#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Converts between an enumeration's members, their values and their positions. Positions follow the values, compared
/// as unsigned numbers, and not the declaration.
class EnumUtility {
public:
    template <DescribedEnum T>
    static std::vector<int> ConvertEnumToIntArray() {
        return ValuesOf(EnumTableOf(T()));
    }

    template <DescribedEnum T>
    static T ConvertIntToEnumValue(int i) {
        return static_cast<T>(i);
    }

    /// Throws `ArgumentRangeError` if there is no such position.
    template <DescribedEnum T>
    static T ConvertIndexToEnumValue(int position) {
        return static_cast<T>(ValueAt(EnumTableOf(T()), position));
    }

    template <DescribedEnum T>
    static T ConvertIntToFlagEnumValue(int position) {
        return ConvertIndexToEnumValue<T>(position);
    }

    /// Logs an error and answers -1 for a value that is no member.
    template <DescribedEnum T>
    static int ConvertEnumValueToIndex(T member) {
        return PositionOf(EnumTableOf(member), static_cast<int>(member));
    }

private:
    static std::vector<int> ValuesOf(const EnumTable& table);
    static int ValueAt(const EnumTable& table, int position);
    static int PositionOf(const EnumTable& table, int value);
};

}  // namespace zemlin

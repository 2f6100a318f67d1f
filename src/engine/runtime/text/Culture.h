#pragma once

#include <string_view>

namespace engine {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

/// How a region writes numbers and dates. Whatever takes no culture uses the invariant one, which never changes and so
/// is the one for files and servers. Month and day names are English in all of them.
struct Culture {
    static const Culture& Invariant();

    /// By a name such as "da-DK", or else by its language alone. Null for any other.
    static const Culture* Find(std::string_view name);
    /// The same, falling back to the invariant culture.
    static const Culture& Named(std::string_view name);

    /// The device's; invariant until it is set.
    static const Culture& Current();
    static void SetCurrent(std::string_view name);

    std::string_view name;
    std::string_view decimalPoint;
    std::string_view groupSeparator;
    DateOrder dateOrder;
    std::string_view datePattern;
    std::string_view timePattern;
};

}  // namespace engine

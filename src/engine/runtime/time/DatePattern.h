#pragma once

#include <vector>

#include "engine/runtime/text/Scanner.h"
#include "engine/runtime/time/DateTime.h"

// What writing and reading dates have in common. Only for this folder.

namespace engine::dates {

inline constexpr std::string_view MONTH_NAMES[] = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
inline constexpr std::string_view DAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
inline constexpr int SHORT_NAME_LENGTH = 3;
inline constexpr int FRACTION_DIGITS = 7;
inline constexpr Duration LARGEST_OFFSET = Duration::Hours(14);

/// A run of one pattern letter, or else literal text.
struct Field {
    char letter = 0;
    int width = 0;
    std::string_view literal;
};

/// Of the given letters; everything else, and whatever is quoted or follows a backslash, is literal.
std::vector<Field> SplitPattern(std::string_view pattern, std::string_view letters);
std::vector<Field> SplitDatePattern(std::string_view pattern);

/// Spells out the patterns that are a single letter.
std::string ExpandPattern(std::string_view pattern, const Culture& culture);

/// The first digits of the ticks within a second.
std::string WriteFraction(std::int64_t ticks, int digits);
/// Digits beyond a tick are dropped.
Duration ReadFraction(std::string_view digits);

bool IsValidDate(int year, int month, int day, int hour, int minute, int second);

}  // namespace engine::dates

#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Lenient readers of two kinds of time stamp. Their answers are in UTC.
class DateTimeUtils {
public:
    ENGINE_NESTED_ENUM(Months, Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec);

    /// For a caller that needs some date where a stamp does not parse.
    static constexpr DateTime FallbackDateTime = DateTime::UnixEpoch();

    static constexpr std::int64_t TicksPerSecond = Duration::TICKS_PER_SECOND;
    static constexpr std::int64_t TicksPerMillisecond = Duration::TICKS_PER_MILLISECOND;
    static constexpr int NanosecondsPerTicks = 100;
    static constexpr std::string_view RFC3339SplitSymbols = "-T:.Z+";
    static constexpr std::string_view RFC822SplitSymbols = " ,:";

    /// By the local clock's reading, not in UTC.
    static double TotalSecondsSinceEpoch();

    /// The stamp must have "Z" or an offset. A leap second is allowed.
    static std::optional<DateTime> TryParseRFC3339(std::string_view stamp);
    /// With nanoseconds.
    static std::string ToStringRFC3339(DateTime date);
    /// Whatever zone it names is ignored.
    static std::optional<DateTime> TryParseRFC822(std::string_view stamp);
};

/// A day, as content gives it.
struct SerializableDate {
    static void Describe(TypeBuilder<SerializableDate>& type);

    static constexpr int DefaultDay = 1;
    static constexpr int DefaultMonth = 1;
    static constexpr int DefaultYear = 2019;

    static constexpr SerializableDate DefaultDate() { return {DefaultDay, DefaultMonth, DefaultYear}; }

    /// The day's first moment. Throws for a day that the calendar lacks.
    DateTime Midnight() const { return DateTime(Year, Month, Day); }

    int Day = 0;
    int Month = 0;
    int Year = 0;
};

}  // namespace zemlin

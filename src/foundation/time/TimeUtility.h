#pragma once

#include <optional>
#include <string>

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Dates as servers and files have them: always in UTC, with an unspecified date taken as local.
class TimeUtility {
public:
    static constexpr DateTime epoch = DateTime::UnixEpoch();

    /// Whole seconds, cut towards zero.
    static std::int64_t ToUnixTime(DateTime date) {
        return static_cast<std::int64_t>((date.ToUtc() - epoch).InSeconds());
    }
    static DateTime FromUnixTime(std::int64_t seconds) {
        return epoch + Duration::Seconds(static_cast<double>(seconds));
    }

    /// "2019-05-03T12:34:56.1234567Z"
    static std::string ToJSON(DateTime date);
    /// "201905031234561234567"
    static std::string ToSortableNumber(DateTime date);
    static std::optional<DateTime> TryParseSortableNumber(std::string_view text);
    /// "Fri, 03 May 2019 12:34:56 GMT"
    static std::string ToRFC1123(DateTime date);
    static std::optional<DateTime> TryParseRFC1123(std::string_view text);
    /// 0 for a text that does not parse.
    static std::int64_t RFC1123StringToUnixTime(std::string_view text);

    static Duration GetCurrentTimeZoneUTCOffset(DateTime date);

    /// Down to a whole number of units, which are in ticks.
    static DateTime Trim(DateTime date, std::int64_t unit) { return date - Duration::OfTicks(date.Ticks() % unit); }
    static DateWithOffset Trim(DateWithOffset date, std::int64_t unit);
    static auto TrimToWholeSeconds(auto date) { return Trim(date, Duration::TICKS_PER_SECOND); }
    static auto TrimToWholeMilliSeconds(auto date) { return Trim(date, Duration::TICKS_PER_MILLISECOND); }
};

}  // namespace zemlin

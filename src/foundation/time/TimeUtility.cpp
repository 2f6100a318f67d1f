/*
 * Converts dates to text and back by three fixed patterns. The writers change to UTC before
 * formatting and the readers take the text as UTC, so writer and reader of a pattern agree on the
 * instant, as finely as the pattern records it.
 */
#include "foundation/time/TimeUtility.h"

#include "engine/runtime/time/WallClock.h"

namespace zemlin {

namespace {

// The quoted Z is plain text and converts nothing, so the date must already be in UTC.
constexpr std::string_view ROUND_TRIP = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff'Z'";
// Fixed-width fields from the year down make text order the same as time order.
constexpr std::string_view SORTABLE = "yyyyMMddHHmmssfffffff";
constexpr std::string_view RFC_1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

}  // namespace

std::string TimeUtility::ToJSON(DateTime date) {
    return date.ToUtc().ToString(ROUND_TRIP);
}

std::string TimeUtility::ToSortableNumber(DateTime date) {
    return date.ToUtc().ToString(SORTABLE);
}

std::optional<DateTime> TimeUtility::TryParseSortableNumber(std::string_view text) {
    return DateTime::TryParsePattern(text, SORTABLE, DateReading::Utc);
}

std::string TimeUtility::ToRFC1123(DateTime date) {
    return date.ToUtc().ToString(RFC_1123);
}

std::optional<DateTime> TimeUtility::TryParseRFC1123(std::string_view text) {
    return DateTime::TryParsePattern(text, RFC_1123, DateReading::Utc);
}

std::int64_t TimeUtility::RFC1123StringToUnixTime(std::string_view text) {
    // The epoch itself also gives 0, so the result alone does not tell a failure.
    return ToUnixTime(TryParseRFC1123(text).value_or(epoch));
}

Duration TimeUtility::GetCurrentTimeZoneUTCOffset(DateTime date) {
    return WallClock::OffsetAt(date);
}

DateWithOffset TimeUtility::Trim(DateWithOffset date, std::int64_t unit) {
    return {Trim(date.Clock(), unit), date.Offset()};
}

}  // namespace zemlin

/*
 * Reads two kinds of time stamp into UTC dates and writes one of them. Both readers cut the stamp
 * at its separators and then take the pieces strictly in order, so which separator stood where is
 * hardly checked. Running out of pieces throws, and the TryParse methods turn any Error raised on
 * the way into an empty optional.
 */
#include "foundation/time/DateTimeUtils.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/StringExtensions.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

constexpr int LEAP_SECOND = 60;

/// The pieces of a stamp, taken in order. Throws `FormatError` past the end.
class Pieces {
public:
    Pieces(std::string_view stamp, std::string_view separators)
        : _pieces(Text::SplitAtAny(stamp, separators, EmptyPieces::Drop)) {}

    const std::string& Take() {
        if (_next == _pieces.size()) {
            throw FormatError("The time stamp is incomplete.");
        }
        return _pieces[_next++];
    }

    int TakeNumber() { return ParseNumber<int>(Take()); }

private:
    std::vector<std::string> _pieces;
    std::size_t _next = 0;
};

DateTime ParseRFC3339(const std::string& stamp) {
    Pieces pieces(stamp, DateTimeUtils::RFC3339SplitSymbols);
    // A braced list is evaluated from left to right, which these calls rely on, as each one moves
    // on through the stamp. Function arguments would give no such order.
    const int field[] = {pieces.TakeNumber(), pieces.TakeNumber(), pieces.TakeNumber(),
                         pieces.TakeNumber(), pieces.TakeNumber(), pieces.TakeNumber()};
    const auto [year, month, day, hour, minute, second] = field;
    // Second 60 is built as 59, and the second held back is added at the end: 2016-12-31T23:59:60Z
    // becomes 2017-01-01T00:00:00Z.
    const int leap = second == LEAP_SECOND ? 1 : 0;
    DateTime date(year, month, day, hour, minute, second - leap, DateKind::Utc);
    if (Text::Contains(stamp, ".")) {
        const std::string& digits = pieces.Take();
        // The number of digits sets the scale. For ".25" a unit is 10,000,000 / 100 = 100,000
        // ticks, and 25 of them make 2,500,000, a quarter of a second. Digits finer than a tick
        // are rounded.
        const double ticksPerUnit = DateTimeUtils::TicksPerSecond / std::pow(10.0, digits.size());
        date += Duration::OfTicks(std::llrint(ticksPerUnit * ParseNumber<std::int64_t>(digits)));
    }
    if (!Text::Contains(stamp, "Z")) {
        // Splitting has removed the sign, so it is looked up in the whole stamp. A zone ahead of
        // UTC is subtracted: 12:00+02:00 becomes 10:00. With no "+" the offset counts as negative,
        // and with no offset at all the next Take throws.
        const int towardsUtc = Text::Contains(stamp, "+") ? -1 : 1;
        date += Duration::Hours(towardsUtc * pieces.TakeNumber());
        date += Duration::Minutes(towardsUtc * pieces.TakeNumber());
    }
    return date + Duration::Seconds(leap);
}

DateTime ParseRFC822(std::string_view stamp) {
    Pieces pieces(stamp, DateTimeUtils::RFC822SplitSymbols);
    pieces.Take();  // The day of the week.
    const int day = pieces.TakeNumber();
    const int month = static_cast<int>(ToEnum(pieces.Take(), DateTimeUtils::Months{0}));  // No date has month 0.
    const int field[] = {pieces.TakeNumber(), pieces.TakeNumber(), pieces.TakeNumber(), pieces.TakeNumber()};
    const auto [year, hour, minute, second] = field;
    return {year, month, day, hour, minute, second, DateKind::Utc};
}

}  // namespace

double DateTimeUtils::TotalSecondsSinceEpoch() {
    return (CDateTime::Now() - DateTime::UnixEpoch()).InSeconds();
}

std::optional<DateTime> DateTimeUtils::TryParseRFC3339(std::string_view stamp) try {
    // Upper case lets a lower-case "t" or "z" serve as a separator and as the mark for UTC.
    return ParseRFC3339(Text::ToUpper(stamp));
} catch (const Error&) {
    return std::nullopt;
}

std::string DateTimeUtils::ToStringRFC3339(DateTime date) {
    const DateTime utc = date.ToUtc();
    // The remainder is the part of the second in ticks. 5 ticks become 500 nanoseconds, padded to
    // "000000500", since without the zeros they would read as half a second.
    return Format("{0}-{1}.{2:D9}Z", utc.Year(), utc.ToString("MM'-'dd'T'HH':'mm':'ss"),
                  utc.Ticks() % TicksPerSecond * NanosecondsPerTicks);
}

std::optional<DateTime> DateTimeUtils::TryParseRFC822(std::string_view stamp) try {
    return ParseRFC822(stamp);
} catch (const Error&) {
    return std::nullopt;
}

void SerializableDate::Describe(TypeBuilder<SerializableDate>& type) {
    type.Field("Day", &SerializableDate::Day)
        .Field("Month", &SerializableDate::Month)
        .Field("Year", &SerializableDate::Year);
}

}  // namespace zemlin

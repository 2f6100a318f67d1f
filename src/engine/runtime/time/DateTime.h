#pragma once

#include "engine/runtime/text/Culture.h"
#include "engine/runtime/time/Duration.h"

// Patterns for dates:
//
//     (none) G   the culture's date and time; invariant "05/03/2019 12:34:56". "d" and "T" are its halves.
//     O          "2019-05-03T12:34:56.1234567Z", which keeps the kind      s   "2019-05-03T12:34:56"
//     R          "Fri, 03 May 2019 12:34:56 GMT"                           u   "2019-05-03 12:34:56Z"
//
// None of them converts to UTC. Longer patterns are made of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h tt, mm,
// ss, f to fffffff, F to FFFFFFF (without trailing zeros), zzz (the offset), K (the kind) and literals, quoted if need
// be.

namespace engine {

enum class DateKind : std::uint8_t { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a parser makes of a zone in the text, or of its absence.
enum class DateReading {
    Local,      ///< With a zone: converted to local time. Without: as written, of unspecified kind.
    Utc,        ///< Always UTC: a text without a zone is taken to be UTC already.
    AsWritten,  ///< Like `Local`, but "Z" and "GMT" stay UTC, so that the "O" form reads back as it was.
};

/// A calendar date and time from year 1 to 9999, in ticks of 100 ns. Leaving that range throws `ArgumentRangeError`.
/// Comparison and subtraction ignore the kind. For the present moment see `WallClock`.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {MAX_TICKS, DateKind::Unspecified}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000, DateKind::Utc}; }

    static DateTime OfTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static int MonthLength(int year, int month);

    /// Reads ISO 8601, RFC 1123, and numeric dates in the culture's order with an optional time and zone. A time alone
    /// is today's.
    static std::optional<DateTime> TryParse(std::string_view text, DateReading reading = DateReading::Local,
                                            const Culture& culture = Culture::Invariant());
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture) {
        return TryParse(text, DateReading::Local, culture);
    }
    /// Throws `FormatError`.
    static DateTime Parse(std::string_view text, DateReading reading = DateReading::Local,
                          const Culture& culture = Culture::Invariant());
    /// Accepts only what the pattern would write.
    static std::optional<DateTime> TryParsePattern(std::string_view text, std::string_view pattern,
                                                   DateReading reading = DateReading::Local);

    /// Undoes `Packed`.
    static DateTime Unpack(std::int64_t packed);

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SinceMidnight().HoursPart(); }
    int Minute() const { return SinceMidnight().MinutesPart(); }
    int Second() const { return SinceMidnight().SecondsPart(); }
    int Millisecond() const { return SinceMidnight().MillisecondsPart(); }
    Weekday DayInWeek() const;
    /// 1 to 366.
    int DayInYear() const;

    /// The start of this day.
    DateTime Midnight() const { return *this - SinceMidnight(); }
    Duration SinceMidnight() const { return Duration::OfTicks(_ticks % Duration::TICKS_PER_DAY); }

    /// The same reading of the clock under another kind.
    constexpr DateTime WithKind(DateKind kind) const { return {_ticks, kind}; }
    // An unspecified value is taken to be of the other kind. Results beyond the range stop at its ends.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    /// A day that the new month lacks becomes its last.
    DateTime PlusMonths(int months) const;

    /// The ticks, with the kind in the top two bits. A local value is packed as its UTC instant.
    std::int64_t Packed() const;

    std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;

    DateTime operator+(Duration duration) const;
    DateTime operator-(Duration duration) const { return *this + -duration; }
    DateTime& operator+=(Duration duration) { return *this = *this + duration; }
    DateTime& operator-=(Duration duration) { return *this = *this - duration; }
    constexpr Duration operator-(const DateTime& other) const { return Duration::OfTicks(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    friend class WallClock;

    constexpr DateTime(std::int64_t ticks, DateKind kind) : _ticks(ticks), _kind(kind) {}

    std::int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
    bool _isSummerReading = false;  ///< Tells the first pass through the hour that autumn repeats from the second.
};

/// The reading of a clock together with that clock's offset from UTC. Comparison and subtraction go by the instant.
class DateWithOffset {
public:
    /// Reads what `DateTime::TryParse` does. A text without a zone is local.
    static std::optional<DateWithOffset> TryParse(std::string_view text, const Culture& culture = Culture::Invariant());

    constexpr DateWithOffset() = default;
    /// At offset zero if it is UTC, otherwise at the device's offset.
    explicit DateWithOffset(DateTime date);
    /// Throws `ArgumentRangeError` unless the offset is whole minutes within 14 hours and the instant is in range.
    DateWithOffset(DateTime clock, Duration offset);

    /// Of unspecified kind.
    DateTime Clock() const { return _clock; }
    Duration Offset() const { return _offset; }
    /// Of the clock's reading.
    std::int64_t Ticks() const { return _clock.Ticks(); }

    DateTime ToUtc() const { return (_clock - _offset).WithKind(DateKind::Utc); }
    DateTime ToLocal() const { return ToUtc().ToLocal(); }

    /// The default and "O" forms end in the offset; "R" and "u" convert to UTC.
    std::string ToString(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;

    DateWithOffset operator+(Duration duration) const { return {_clock + duration, _offset}; }
    DateWithOffset operator-(Duration duration) const { return {_clock - duration, _offset}; }
    Duration operator-(const DateWithOffset& other) const { return ToUtc() - other.ToUtc(); }
    bool operator==(const DateWithOffset& other) const { return ToUtc() == other.ToUtc(); }
    auto operator<=>(const DateWithOffset& other) const { return ToUtc() <=> other.ToUtc(); }

private:
    DateTime _clock;
    Duration _offset;
};

}  // namespace engine

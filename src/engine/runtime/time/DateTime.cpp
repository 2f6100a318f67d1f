/*
 * Does the calendar arithmetic on dates held as ticks since the start of year 1. Calendar parts
 * are not stored: each call goes from ticks to a day through DayOf and lets chrono split it.
 * Addition and Unpack pass through OfTicks, which throws outside the range, whereas zone
 * conversion goes through Shifted, which stops at the ends. The offsets for local time come from
 * WallClock.
 */
#include "engine/runtime/time/DateTime.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/time/DatePattern.h"
#include "engine/runtime/time/WallClock.h"

namespace engine {

namespace {

namespace calendar = std::chrono;

constexpr calendar::sys_days FIRST_DAY = calendar::year(1) / 1 / 1;
constexpr int KIND_SHIFT = 62;

calendar::sys_days DayOf(const DateTime& date) {
    return FIRST_DAY + calendar::days(date.Ticks() / Duration::TICKS_PER_DAY);
}

calendar::year_month_day CalendarDateOf(const DateTime& date) {
    return DayOf(date);
}

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentRangeError("The date lies outside the years 1 to 9999.");
}

// Clamps first, so that OfTicks cannot throw here: tick 0 read two hours ahead of UTC would become
// negative, and stays 0.
DateTime Shifted(const DateTime& date, Duration offset, DateKind kind) {
    return DateTime::OfTicks(std::clamp<std::int64_t>(date.Ticks() + offset.Ticks(), 0, DateTime::MAX_TICKS), kind);
}

}  // namespace

DateTime DateTime::OfTicks(std::int64_t ticks, DateKind kind) {
    if (ticks < 0 || ticks > MAX_TICKS) {
        ThrowOutOfRange();
    }
    return {ticks, kind};
}

int DateTime::MonthLength(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((calendar::year(year) / month / calendar::last).day()));
}

DateTime DateTime::Unpack(std::int64_t packed) {
    // Shifted as unsigned, since a packed local value is negative and a signed shift would spread
    // its sign bit.
    const auto kindBits = static_cast<std::uint64_t>(packed) >> KIND_SHIFT;
    const DateTime date = OfTicks(packed & ((std::int64_t{1} << KIND_SHIFT) - 1));
    // For a local value the ticks are a UTC instant, and ToLocal takes `date` as one because its
    // kind is unspecified.
    return kindBits >= static_cast<int>(DateKind::Local) ? date.ToLocal()
                                                         : date.WithKind(static_cast<DateKind>(kindBits));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : _kind(kind) {
    // Must precede the conversion, as chrono would turn 30 February into a day in March.
    if (!dates::IsValidDate(year, month, day, hour, minute, second)) {
        throw ArgumentRangeError(
            fmt::format("There is no date {}-{:02}-{:02} {:02}:{:02}:{:02}.", year, month, day, hour, minute, second));
    }
    const calendar::days days = calendar::sys_days(calendar::year(year) / month / day) - FIRST_DAY;
    _ticks = days.count() * Duration::TICKS_PER_DAY + hour * Duration::TICKS_PER_HOUR +
             minute * Duration::TICKS_PER_MINUTE + second * Duration::TICKS_PER_SECOND;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDateOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).day()));
}

Weekday DateTime::DayInWeek() const {
    return static_cast<Weekday>(calendar::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayInYear() const {
    return (*this - DateTime(Year(), 1, 1)).DaysPart() + 1;
}

DateTime DateTime::ToUtc() const {
    return _kind == DateKind::Utc ? *this : Shifted(*this, -WallClock::OffsetAt(*this), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (_kind == DateKind::Local) {
        return *this;
    }
    const Duration offset = WallClock::OffsetAt(WithKind(DateKind::Utc));
    DateTime local = Shifted(*this, offset, DateKind::Local);
    // A reading in the repeated hour fits two instants. If the offset found from the reading
    // differs from that of the instant, this is the first pass.
    local._isSummerReading = offset != WallClock::OffsetAt(local);
    return local;
}

DateTime DateTime::PlusMonths(int months) const {
    // Counts months from year 0 with January as 0, so that years carry by division: November 2019
    // plus 3 is 24241, which gives 2020 and month 2.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12 + 1);
    if (!dates::IsValidDate(year, month, 1, 0, 0, 0)) {
        ThrowOutOfRange();
    }
    return DateTime(year, month, std::min(Day(), MonthLength(year, month)), 0, 0, 0, _kind) + SinceMidnight();
}

std::int64_t DateTime::Packed() const {
    const std::int64_t ticks = _kind == DateKind::Local ? ToUtc()._ticks : _ticks;
    // MAX_TICKS is below 2 to the 62nd, so the ticks never reach the kind's bits.
    return ticks | static_cast<std::int64_t>(_kind) << KIND_SHIFT;
}

DateTime DateTime::operator+(Duration duration) const {
    // Keeps the sum within 64 bits. A negative duration cannot overflow, as the ticks are never
    // negative, and OfTicks catches a sum below zero.
    if (duration.Ticks() > MAX_TICKS) {
        ThrowOutOfRange();
    }
    DateTime sum = OfTicks(_ticks + duration.Ticks(), _kind);
    sum._isSummerReading = _isSummerReading;
    return sum;
}

DateWithOffset::DateWithOffset(DateTime date)
    : DateWithOffset(date, date.Kind() == DateKind::Utc ? Duration() : WallClock::OffsetAt(date)) {}

DateWithOffset::DateWithOffset(DateTime clock, Duration offset)
    : _clock(clock.WithKind(DateKind::Unspecified)), _offset(offset) {
    // The test for whole minutes comes first: the lowest 64-bit count fails it, so Abs never has
    // to negate that value, which would overflow.
    if (offset.Ticks() % Duration::TICKS_PER_MINUTE != 0 || offset.Abs() > dates::LARGEST_OFFSET) {
        throw ArgumentRangeError("An offset from UTC must be whole minutes, and 14 hours at the most.", "offset");
    }
    ToUtc();  // Throws if the instant is out of range.
}

}  // namespace engine

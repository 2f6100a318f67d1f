#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, in ticks of 100 ns. Arithmetic that leaves 64 bits throws `OverflowError`.
class Duration {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static constexpr Duration OfTicks(std::int64_t ticks) { return Duration(ticks); }
    // These round to the nearest tick.
    static constexpr Duration Milliseconds(double count) { return OfUnits(count, TICKS_PER_MILLISECOND); }
    static constexpr Duration Seconds(double count) { return OfUnits(count, TICKS_PER_SECOND); }
    static constexpr Duration Minutes(double count) { return OfUnits(count, TICKS_PER_MINUTE); }
    static constexpr Duration Hours(double count) { return OfUnits(count, TICKS_PER_HOUR); }
    static constexpr Duration Days(double count) { return OfUnits(count, TICKS_PER_DAY); }
    static constexpr Duration Longest() { return Duration(INT64_MAX); }

    /// Reads "[-][days.]hh:mm[:ss[.fffffff]]", or a number of days alone.
    static std::optional<Duration> TryParse(std::string_view text);

    constexpr Duration() = default;

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The whole length, with its fraction.
    constexpr double InMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }
    constexpr double InSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    constexpr double InMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double InHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double InDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }

    // The components, as a countdown shows them. Each has the sign of the whole.
    constexpr int DaysPart() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    constexpr int HoursPart() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int MinutesPart() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int SecondsPart() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    constexpr int MillisecondsPart() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

    Duration Abs() const { return _ticks < 0 ? -*this : *this; }

    /// With no pattern or "c": "[-][days.]hh:mm:ss[.fffffff]". Otherwise runs of d, h, m, s and f stand for the
    /// components, without a sign.
    std::string ToString(std::string_view pattern = {}) const;

    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const;
    Duration operator-() const { return Duration() - *this; }
    Duration& operator+=(Duration other) { return *this = *this + other; }
    Duration& operator-=(Duration other) { return *this = *this - other; }
    auto operator<=>(const Duration&) const = default;

private:
    constexpr explicit Duration(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr Duration OfUnits(double count, std::int64_t unit) {
        // A long double has 64 bits of precision, so whole counts stay exact over the whole range.
        const long double ticks = static_cast<long double>(count) * unit + (count < 0 ? -0.5L : 0.5L);
        if (!(ticks > -0x1p63L && ticks < 0x1p63L)) {
            ThrowTooLong();
        }
        return Duration(static_cast<std::int64_t>(ticks));
    }

    [[noreturn]] static void ThrowTooLong();

    std::int64_t _ticks = 0;
};

}  // namespace engine

/*
 * Gives the date from the system clock or, once a date has been set, from a stored origin plus the
 * real clock's ticks. Zone offsets come from the C library separately, so a set date still uses
 * the process's zone.
 */
#include "engine/runtime/time/WallClock.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>

#include "engine/runtime/time/RealClock.h"

namespace engine {

namespace {

constexpr std::int64_t NANOSECONDS_PER_TICK = 100;
constexpr std::int64_t FOLLOWS_SYSTEM = INT64_MIN;

/// The ticks of the date at which `RealClock` read zero.
constinit std::atomic<std::int64_t> origin = FOLLOWS_SYSTEM;

std::int64_t RealTicks() {
    return Duration::Seconds(RealClock::Seconds()).Ticks();
}

/// Takes any ticks, so that callers may look past the ends of the calendar.
Duration OffsetAtInstant(std::int64_t utcTicks) {
    const std::time_t unixTime =
        utcTicks / Duration::TICKS_PER_SECOND - DateTime::UnixEpoch().Ticks() / Duration::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&unixTime, &local);
    // Whole minutes only: 3020 seconds become 50 minutes.
    const long minutes = local.tm_gmtoff / 60;  // Before there were zones, offsets had odd seconds.
    return Duration::Minutes(static_cast<double>(minutes));
}

}  // namespace

DateTime WallClock::Utc() {
    // Loaded once, so that the test and the sum use the same value even if another thread sets the
    // date in between.
    if (const std::int64_t start = origin; start != FOLLOWS_SYSTEM) {
        return DateTime::OfTicks(start + RealTicks(), DateKind::Utc);
    }
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return DateTime::UnixEpoch() +
           Duration::OfTicks(now.tv_sec * Duration::TICKS_PER_SECOND + now.tv_nsec / NANOSECONDS_PER_TICK);
}

void WallClock::Set(DateTime now) {
    // With the real clock at 5 s now and at 7 s later, Utc then answers this date plus 2 s.
    origin = now.ToUtc().Ticks() - RealTicks();
}

Duration WallClock::OffsetAt(DateTime date) {
    if (date.Kind() == DateKind::Utc) {
        return OffsetAtInstant(date.Ticks());
    }
    // A local date read as UTC is off by less than a day, so these two samples lie on either side
    // of the true instant.
    const Duration before = OffsetAtInstant(date.Ticks() - Duration::TICKS_PER_DAY);
    const Duration after = OffsetAtInstant(date.Ticks() + Duration::TICKS_PER_DAY);
    const auto fits = [&](Duration offset) { return OffsetAtInstant(date.Ticks() - offset.Ticks()) == offset; };
    const auto [standard, summer] = std::minmax(before, after);
    // Take offsets of 1 h and 2 h that change at 01:00 UTC. A skipped 02:30 fits neither, so
    // standard is returned; a repeated 02:30 fits both, and the flag decides.
    return (date._isSummerReading || !fits(standard)) && fits(summer) ? summer : standard;
}

void WallClock::SetZone(const std::string& name) {
    setenv("TZ", name.c_str(), 1);
    // localtime_r need not look at TZ again by itself.
    tzset();
}

}  // namespace engine

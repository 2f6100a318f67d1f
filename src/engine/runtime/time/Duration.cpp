/*
 * Reads and writes durations and does their checked arithmetic. TryParse takes a sign, optional
 * days and a time of day from one scanner in turn, and reports malformed or too long input as an
 * empty result, whereas the operators throw. ToString turns the default form into an explicit
 * pattern and calls itself with it.
 */
#include "engine/runtime/time/Duration.h"

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/DatePattern.h"

namespace engine {

namespace {

// Enough for the longest duration, which is 10,675,199 days and a fraction, while the number still
// fits an int.
constexpr std::size_t MOST_DAY_DIGITS = 8;

/// "hh:mm[:ss[.fffffff]]"
std::optional<Duration> TakeTimeOfDay(Scanner& text) {
    const std::optional<int> hours = text.TakeNumber(1, 2);
    const std::optional<int> minutes = text.Skip(':') ? text.TakeNumber(1, 2) : std::nullopt;
    const bool hasSeconds = text.Skip(':');
    const std::optional<int> seconds = hasSeconds ? text.TakeNumber(1, 2) : 0;
    // A missing colon after the hours leaves the minutes empty and fails here, while missing
    // seconds count as 0. Hours stop at 23, since larger amounts belong in the days.
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    const std::string_view fraction = hasSeconds && text.Skip('.') ? text.TakeWhile(IsAsciiDigit) : "";
    return Duration::Hours(*hours) + Duration::Minutes(*minutes) + Duration::Seconds(*seconds) +
           dates::ReadFraction(fraction);
}

std::string WriteField(Duration duration, const dates::Field& field) {
    // Each component of a negative duration is itself negative, so the sign is dropped here to
    // keep it from appearing in every field.
    const auto padded = [&](int part) { return fmt::format("{:0{}}", std::abs(part), field.width); };
    switch (field.letter) {
        case 'd':
            return padded(duration.DaysPart());
        case 'h':
            return padded(duration.HoursPart());
        case 'm':
            return padded(duration.MinutesPart());
        case 's':
            return padded(duration.SecondsPart());
        case 'f':
            return dates::WriteFraction(duration.Ticks(), field.width);
        default:
            return std::string(field.literal);
    }
}

}  // namespace

std::optional<Duration> Duration::TryParse(std::string_view text) {
    Scanner rest(Text::Trimmed(text));
    const int sign = rest.Skip('-') ? -1 : 1;

    // Tried on a copy, because the first number may be hours. In "12:30" no point follows the 12,
    // so `rest` stays before it and the time is read from there.
    Scanner afterDays = rest;
    const std::optional<int> days = afterDays.TakeNumber(1, MOST_DAY_DIGITS);
    const bool isDaysAlone = days && afterDays.AtEnd();
    const bool hasDays = isDaysAlone || (days && afterDays.Skip('.'));
    if (hasDays) {
        rest = afterDays;
    }
    const std::optional<Duration> time = isDaysAlone ? Duration() : TakeTimeOfDay(rest);

    std::int64_t ticks = 0;
    // The sign is applied to days and time before they are added, so that the lowest 64-bit value
    // can be read although its magnitude would not fit.
    if (!time || !rest.AtEnd() || __builtin_mul_overflow(hasDays ? sign * *days : 0, TICKS_PER_DAY, &ticks) ||
        __builtin_add_overflow(ticks, sign * time->Ticks(), &ticks)) {
        return std::nullopt;
    }
    return Duration(ticks);
}

std::string Duration::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "c") {
        // Minus one and a half days gives the pattern "-d.hh:mm:ss" and so "-1.12:00:00".
        return ToString(fmt::format("{}{}hh:mm:ss{}", _ticks < 0 ? "-" : "", DaysPart() != 0 ? "d." : "",
                                    _ticks % TICKS_PER_SECOND != 0 ? ".fffffff" : ""));
    }
    std::string text;
    for (const dates::Field& field : dates::SplitPattern(pattern, "dhmsf")) {
        text += WriteField(*this, field);
    }
    return text;
}

Duration Duration::operator+(Duration other) const {
    Duration sum;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum._ticks)) {
        ThrowTooLong();
    }
    return sum;
}

// Negation comes through here as well, so negating the lowest value throws.
Duration Duration::operator-(Duration other) const {
    Duration difference;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference._ticks)) {
        ThrowTooLong();
    }
    return difference;
}

void Duration::ThrowTooLong() {
    throw OverflowError("The duration is too long.");
}

}  // namespace engine

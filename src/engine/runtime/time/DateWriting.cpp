/*
 * Writes dates as text, field by field. Both ToString methods have ExpandPattern turn the caller's
 * pattern and culture into a full pattern, which DateWriter splits into fields and writes in
 * order. A DateWithOffset hands over its own offset, which then overrides the date's kind in the
 * zone fields; a plain DateTime leaves the zone to its kind.
 */
#include <fmt/core.h>

#include "engine/runtime/time/DatePattern.h"
#include "engine/runtime/time/WallClock.h"

namespace engine {

namespace {

using namespace dates;

class DateWriter {
public:
    /// Without an offset, the date's kind decides the zone.
    DateWriter(DateTime date, std::optional<Duration> offset) : _date(date), _offset(offset) {}

    std::string Write(std::string_view pattern) const {
        std::string text;
        for (const Field& field : SplitDatePattern(pattern)) {
            const std::string part = Write(field);
            // An F field can come out empty, and the point before it must go too: "ss.FFF" at 56
            // whole seconds gives "56", not "56.".
            if (field.letter == 'F' && part.empty() && text.ends_with('.')) {
                text.pop_back();
            }
            text += part;
        }
        return text;
    }

private:
    std::string Write(const Field& field) const {
        const auto padded = [&](int number) { return fmt::format("{:0{}}", number, field.width); };
        const auto named = [&](std::string_view name) {
            return std::string(field.width == SHORT_NAME_LENGTH ? name.substr(0, SHORT_NAME_LENGTH) : name);
        };
        // The number of letters chooses the form: below this width a number padded with zeros, at
        // exactly this width a shortened name, above it the full name.
        const bool isName = field.width >= SHORT_NAME_LENGTH;
        switch (field.letter) {
            case 'y':
                // The year 2005 gives "05" for "yy" and "5" for "y".
                return padded(field.width <= 2 ? _date.Year() % 100 : _date.Year());
            case 'M':
                return isName ? named(MONTH_NAMES[_date.Month() - 1]) : padded(_date.Month());
            case 'd':
                return isName ? named(DAY_NAMES[static_cast<int>(_date.DayInWeek())]) : padded(_date.Day());
            case 'H':
                return padded(_date.Hour());
            case 'h':
                // Maps 0 to 23 onto 12, 1 to 11, twice over: hour 0 gives 11 + 1 = 12, and hour 13
                // gives 0 + 1 = 1.
                return padded((_date.Hour() + 11) % 12 + 1);
            case 't':
                return _date.Hour() < 12 ? "AM" : "PM";
            case 'm':
                return padded(_date.Minute());
            case 's':
                return padded(_date.Second());
            case 'f':
                return WriteFraction(_date.Ticks(), field.width);
            case 'F':
                return WithoutTrailingZeros(WriteFraction(_date.Ticks(), field.width));
            case 'z':
                return WriteOffset();
            case 'K':
                return WriteKind();
            default:
                return std::string(field.literal);
        }
    }

    static std::string WithoutTrailingZeros(std::string digits) {
        // For zeros alone the search returns npos, and adding one wraps it to 0, so everything is
        // erased. "1230000" becomes "123".
        return digits.erase(digits.find_last_not_of('0') + 1);
    }

    std::string WriteOffset() const {
        const Duration offset = _offset                         ? *_offset
                                : _date.Kind() == DateKind::Utc ? Duration()
                                                                : WallClock::OffsetAt(_date);
        // Duration writes no sign under an explicit pattern, so the sign goes in as a literal.
        // Zero counts as positive: "+00:00".
        return offset.ToString(offset < Duration() ? "-hh:mm" : "+hh:mm");
    }

    std::string WriteKind() const {
        if (_offset || _date.Kind() == DateKind::Local) {
            return WriteOffset();
        }
        return _date.Kind() == DateKind::Utc ? "Z" : "";
    }

    DateTime _date;
    std::optional<Duration> _offset;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    return DateWriter(*this, std::nullopt).Write(ExpandPattern(pattern, culture));
}

std::string DateWithOffset::ToString(std::string_view pattern, const Culture& culture) const {
    if (pattern == "R" || pattern == "r" || pattern == "u") {
        return ToUtc().ToString(pattern, culture);
    }
    // The clock is of unspecified kind, so without `_offset` the zone fields would show the
    // device's offset instead.
    return DateWriter(_clock, _offset).Write(ExpandPattern(pattern, culture) + (pattern.empty() ? " zzz" : ""));
}

}  // namespace engine

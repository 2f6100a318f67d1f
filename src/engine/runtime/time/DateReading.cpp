#include <span>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/DatePattern.h"
#include "engine/runtime/time/WallClock.h"

namespace engine {

namespace {

using namespace dates;

/// A year of two digits is this one or one of the 99 before it.
constexpr int LATEST_SHORT_YEAR = 2049;

int FullYear(int shortYear) {
    return LATEST_SHORT_YEAR - (LATEST_SHORT_YEAR - shortYear) % 100;
}

bool Store(std::optional<int> number, int& target) {
    target = number.value_or(target);
    return number.has_value();
}

/// What a text said, before anybody has checked that such a moment exists.
struct WrittenDate {
    std::optional<DateTime> Clock() const {
        if (isAfternoon && hour > 12) {
            return std::nullopt;
        }
        const int fullHour = isAfternoon ? hour % 12 + (*isAfternoon ? 12 : 0) : hour;
        if (!IsValidDate(year, month, day, fullHour, minute, second)) {
            return std::nullopt;
        }
        const DateTime clock = DateTime(year, month, day, fullHour, minute, second) + fraction;
        return !weekday || *weekday == static_cast<int>(clock.DayInWeek()) ? std::optional(clock) : std::nullopt;
    }

    std::optional<DateTime> Resolve(DateReading reading) const {
        const std::optional<DateTime> clock = Clock();
        if (!clock || (!offset && reading != DateReading::Utc)) {
            return clock;
        }
        const std::int64_t ticks = clock->Ticks() - offset.value_or(Duration()).Ticks();
        const DateTime utc = DateTime::OfTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS), DateKind::Utc);
        return reading == DateReading::Utc || (reading == DateReading::AsWritten && namesUtc) ? utc : utc.ToLocal();
    }

    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    Duration fraction;
    std::optional<bool> isAfternoon;
    std::optional<int> weekday;
    std::optional<Duration> offset;
    bool namesUtc = false;
};

/// The steps that both readers are made of. Each answers whether it found what it reads.
class DateScanner {
protected:
    explicit DateScanner(std::string_view text) : _text(text) {}

    bool SkipWord(std::string_view word) {
        const bool matches = Text::EqualsIgnoringCase(_text.Rest().substr(0, word.size()), word);
        _text.Take(matches ? word.size() : 0);
        return matches;
    }

    /// Answers the index of a whole or abbreviated name.
    std::optional<int> TakeName(std::span<const std::string_view> names) {
        for (int index = 0; const std::string_view name : names) {
            if (SkipWord(name) || SkipWord(name.substr(0, SHORT_NAME_LENGTH))) {
                return index;
            }
            ++index;
        }
        return std::nullopt;
    }

    bool ReadMonthName() {
        const std::optional<int> index = TakeName(MONTH_NAMES);
        return index && Store(*index + 1, _date.month);
    }

    bool ReadWeekday() {
        _date.weekday = TakeName(DAY_NAMES);
        return _date.weekday.has_value();
    }

    bool ReadHalfOfDay() {
        const bool isAfternoon = SkipWord("PM");
        _date.isAfternoon = isAfternoon || SkipWord("AM") ? std::optional(isAfternoon) : std::nullopt;
        return _date.isAfternoon.has_value();
    }

    /// "Z", "GMT", "+2", "+0200" or "-05:30".
    bool ReadZone() {
        _date.namesUtc = SkipWord("Z") || SkipWord("GMT") || SkipWord("UTC");
        const bool isWest = _text.Skip('-');
        if (!isWest && !_text.Skip('+')) {
            _date.offset = _date.namesUtc ? std::optional(Duration()) : std::nullopt;
            return _date.namesUtc;
        }
        const std::optional<int> hours = _text.TakeNumber(1, 2);
        const std::optional<int> minutes =
            _text.Skip(':') ? _text.TakeNumber(2, 2) : _text.TakeNumber(2, 2).value_or(0);
        if (!hours || !minutes || *minutes > 59) {
            return false;
        }
        _date.namesUtc = false;
        _date.offset = Duration::Minutes((*hours * 60 + *minutes) * (isWest ? -1 : 1));
        return _date.offset->Abs() <= LARGEST_OFFSET;
    }

    Scanner _text;
    WrittenDate _date;
};

class PatternReader : DateScanner {
public:
    explicit PatternReader(std::string_view text) : DateScanner(text) {}

    std::optional<WrittenDate> Read(std::string_view pattern) {
        const std::vector<Field> fields = SplitDatePattern(pattern);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A fraction of "F"s that is zero goes without its point.
            const bool mayBeAbsent = fields[i].literal == "." && i + 1 < fields.size() && fields[i + 1].letter == 'F';
            if (!Read(fields[i]) && !mayBeAbsent) {
                return std::nullopt;
            }
        }
        return _text.AtEnd() ? std::optional(_date) : std::nullopt;
    }

private:
    bool Read(const Field& field) {
        const auto number = [&](int& target) {
            return Store(_text.TakeNumber(field.width, std::clamp(field.width, 2, 4)), target);
        };
        const bool isName = field.width >= SHORT_NAME_LENGTH;
        switch (field.letter) {
            case 'y':
                return number(_date.year) && (field.width > 2 || Store(FullYear(_date.year), _date.year));
            case 'M':
                return isName ? ReadMonthName() : number(_date.month);
            case 'd':
                return isName ? ReadWeekday() : number(_date.day);
            case 'H':
            case 'h':
                return number(_date.hour);
            case 't':
                return ReadHalfOfDay();
            case 'm':
                return number(_date.minute);
            case 's':
                return number(_date.second);
            case 'f':
            case 'F': {
                const std::string_view digits = _text.TakeWhile(IsAsciiDigit, field.width);
                _date.fraction = ReadFraction(digits);
                return field.letter == 'F' || std::ssize(digits) == field.width;
            }
            case 'z':
                return ReadZone();
            case 'K':
                return _text.AtEnd() || ReadZone();
            default:
                return field.literal.empty() || _text.Skip(field.literal);
        }
    }
};

/// Reads "[weekday] date [time] [zone]", or a time alone.
class FreeFormReader : DateScanner {
public:
    FreeFormReader(std::string_view text, const Culture& culture)
        : DateScanner(Text::Trimmed(text)), _order(culture.dateOrder) {}

    std::optional<WrittenDate> Read() {
        if (!(IsAtTime() ? UseToday() : ReadDate())) {
            return std::nullopt;
        }
        _text.TakeWhile([](char next) { return next == ',' || IsAsciiSpace(next); });
        if ((SkipWord("T") || IsAsciiDigit(_text.Peek())) && !ReadTime()) {
            return std::nullopt;
        }
        _text.SkipSpace();
        return _text.AtEnd() || (ReadZone() && _text.AtEnd()) ? std::optional(_date) : std::nullopt;
    }

private:
    struct Part {
        bool CanOnlyBeYear() const { return digits > 2; }
        int AsYear() const { return CanOnlyBeYear() ? value : FullYear(value); }

        int value = 0;
        std::size_t digits = 0;
    };

    bool IsAtTime() const {
        Scanner ahead = _text;
        return ahead.TakeNumber(1, 2) && ahead.Skip(':');
    }

    bool UseToday() {
        const DateTime today = WallClock::Local();
        _date = {today.Year(), today.Month(), today.Day()};
        return true;
    }

    void SkipDateSeparators() {
        _text.TakeWhile([](char next) { return IsAsciiSpace(next) || Text::Contains("-/.,", {&next, 1}); });
    }

    bool ReadDate() {
        constexpr std::size_t PARTS = 3;
        if (ReadWeekday()) {
            SkipDateSeparators();
        }
        std::vector<Part> numbers;
        for (std::size_t part = 0; part < PARTS; ++part) {
            if (part > 0) {
                SkipDateSeparators();
            }
            const std::string_view digits = _text.TakeWhile(IsAsciiDigit);
            if (digits.size() > 4 || (digits.empty() && (numbers.size() < part || !ReadMonthName()))) {
                return false;
            }
            if (!digits.empty()) {
                numbers.push_back({*Scanner(digits).TakeNumber(1, 4), digits.size()});
            }
        }
        Assign(numbers, numbers.size() == PARTS);
        return true;
    }

    void Assign(std::vector<Part> numbers, bool includeMonth) {
        const bool isYearFirst =
            numbers.front().CanOnlyBeYear() || (_order == DateOrder::YearFirst && !numbers.back().CanOnlyBeYear());
        const auto year = isYearFirst ? numbers.begin() : numbers.end() - 1;
        _date.year = year->AsYear();
        numbers.erase(year);
        if (!isYearFirst && _order == DateOrder::DayFirst) {
            std::ranges::reverse(numbers);
        }
        _date.month = includeMonth ? numbers.front().value : _date.month;
        _date.day = numbers.back().value;
    }

    /// Danish also writes its times with points.
    bool SkipTimeSeparator() {
        _text.SkipSpace();
        const bool found = _text.Skip(':') || (_order == DateOrder::DayFirst && _text.Skip('.'));
        _text.SkipSpace();
        return found;
    }

    bool ReadTime() {
        _text.SkipSpace();
        if (!Store(_text.TakeNumber(1, 2), _date.hour)) {
            return false;
        }
        if (!SkipTimeSeparator()) {
            return ReadHalfOfDay();
        }
        if (!Store(_text.TakeNumber(1, 2), _date.minute) || (SkipTimeSeparator() && !ReadSeconds())) {
            return false;
        }
        _text.SkipSpace();
        ReadHalfOfDay();
        return true;
    }

    bool ReadSeconds() {
        if (!Store(_text.TakeNumber(1, 2), _date.second)) {
            return false;
        }
        if (!_text.Skip('.') && !_text.Skip(',')) {
            return true;
        }
        const std::string_view digits = _text.TakeWhile(IsAsciiDigit);
        _date.fraction = ReadFraction(digits);
        return !digits.empty();
    }

    DateOrder _order;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateReading reading, const Culture& culture) {
    const std::optional<WrittenDate> written = FreeFormReader(text, culture).Read();
    return written ? written->Resolve(reading) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, DateReading reading, const Culture& culture) {
    if (const std::optional<DateTime> date = TryParse(text, reading, culture)) {
        return *date;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a date.");
}

std::optional<DateTime> DateTime::TryParsePattern(std::string_view text, std::string_view pattern,
                                                  DateReading reading) {
    const std::optional<WrittenDate> written = PatternReader(text).Read(ExpandPattern(pattern, Culture::Invariant()));
    return written ? written->Resolve(reading) : std::nullopt;
}

std::optional<DateWithOffset> DateWithOffset::TryParse(std::string_view text, const Culture& culture) {
    const std::optional<WrittenDate> written = FreeFormReader(text, culture).Read();
    const std::optional<DateTime> clock = written ? written->Clock() : std::nullopt;
    if (!clock) {
        return std::nullopt;
    }
    try {
        return written->offset ? DateWithOffset(*clock, *written->offset) : DateWithOffset(*clock);
    } catch (const ArgumentRangeError&) {
        return std::nullopt;
    }
}

}  // namespace engine

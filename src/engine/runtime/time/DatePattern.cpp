#include "engine/runtime/time/DatePattern.h"

#include <fmt/core.h>

#include "engine/runtime/Errors.h"

namespace engine::dates {

std::vector<Field> SplitPattern(std::string_view pattern, std::string_view letters) {
    std::vector<Field> fields;
    for (Scanner rest(pattern); !rest.AtEnd();) {
        const char symbol = rest.Peek();
        if (letters.find(symbol) != letters.npos) {
            const std::string_view run = rest.TakeWhile([&](char next) { return next == symbol; });
            fields.push_back({symbol, static_cast<int>(run.size())});
        } else if (rest.Skip('\'') || rest.Skip('"')) {
            fields.push_back({.literal = rest.TakeUntilAny({&symbol, 1})});
            rest.Skip(symbol);
        } else {
            rest.Skip('\\');
            fields.push_back({.literal = rest.Take(1)});
        }
    }
    return fields;
}

std::vector<Field> SplitDatePattern(std::string_view pattern) {
    return SplitPattern(pattern, "yMdHhtmsfFzK");
}

std::string ExpandPattern(std::string_view pattern, const Culture& culture) {
    if (pattern.size() > 1) {
        return std::string(pattern);
    }
    switch (pattern.empty() ? 'G' : pattern.front()) {
        case 'G':
            return fmt::format("{} {}", culture.datePattern, culture.timePattern);
        case 'd':
            return std::string(culture.datePattern);
        case 'T':
            return std::string(culture.timePattern);
        case 'O':
        case 'o':
            return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        case 's':
            return "yyyy-MM-ddTHH:mm:ss";
        case 'u':
            return "yyyy-MM-dd HH:mm:ss'Z'";
        default:
            throw FormatError(fmt::format("\"{}\" is not a pattern for dates.", pattern));
    }
}

std::string WriteFraction(std::int64_t ticks, int digits) {
    return fmt::format("{:0{}}", std::abs(ticks % Duration::TICKS_PER_SECOND), FRACTION_DIGITS).substr(0, digits);
}

Duration ReadFraction(std::string_view digits) {
    std::string ticks(digits);
    ticks.resize(FRACTION_DIGITS, '0');
    return Duration::OfTicks(std::stoi(ticks));
}

bool IsValidDate(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::MonthLength(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace engine::dates

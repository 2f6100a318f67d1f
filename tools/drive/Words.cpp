/*
 * Splits a script line into words and hands them out from the front, checking them as they are
 * taken. The constructor does all the splitting, and `_next` then moves past each word taken, so a
 * command has to take its arguments in the order they are written. Seconds and points go through
 * `TakeNumber`, which refuses whatever `ReadNumber` can't read or is out of range.
 */
#include "drive/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "engine/runtime/text/Text.h"

namespace zemlin::drive {

namespace {

constexpr double LONGEST_TIME = 1e9;  ///< Seconds; some thirty years.

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A # is looked for only where a word starts: `a #b` gives `a`, but `a#b` stays one word.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(_words.emplace_back()))) {
            throw UsageError("A quote is never closed.");
        }
    }
}

std::string Words::Take() {
    if (Left() == 0) {
        throw UsageError("A word is missing.");
    }
    return _words[_next++];
}

bool Words::TakeIf(std::string_view word) {
    const bool matches = Left() > 0 && _words[_next] == word;
    _next += matches ? 1 : 0;
    return matches;
}

double Words::TakeSeconds() {
    return TakeNumber(LONGEST_TIME);
}

Vec2 Words::TakePoint() {
    // Read in a statement of its own, as C++ does not fix the order in which arguments are
    // evaluated and y could be taken first.
    const double x = TakeNumber(1);
    return Vec2(x, TakeNumber(1));
}

void Words::ThrowUnknown(std::string_view what, std::string_view word, std::vector<std::string_view> known) {
    std::ranges::sort(known);
    throw UsageError(
        fmt::format("Unknown {} '{}'. Known: {}.", what, word, known.empty() ? "none" : Text::Join(known, " ")));
}

double Words::TakeNumber(double highest) {
    const std::string word = Take();
    const std::optional<double> number = ReadNumber(word);
    if (!number || *number < 0 || *number > highest) {
        throw UsageError(fmt::format("'{}' is no number from 0 to {}.", word, highest));
    }
    return *number;
}

void Words::ThrowNotWhole(std::string_view what, long long lowest, std::string_view word) {
    throw UsageError(lowest > 0 ? fmt::format("{} is a whole number from {}, not '{}'.", what, lowest, word)
                                : fmt::format("{} is a whole number, not '{}'.", what, word));
}

std::optional<double> ReadNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so `1.5s` gives none. `from_chars` also reads `inf` and
    // `nan`, which the last test refuses.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace zemlin::drive

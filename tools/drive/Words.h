#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

namespace zemlin::drive {

/// One line of a script, taken word by word. Double quotes keep blanks in a word, and a word that starts with # begins
/// a comment. Whatever is missing or malformed throws `UsageError`.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t Left() const { return _words.size() - _next; }

    std::string Take();
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    double TakeSeconds();
    /// Two fractions of the screen, from its bottom left.
    Vec2 TakePoint();
    /// A whole number of at least `lowest` that fits the type; `what` names it in the error.
    template <class Whole>
    Whole TakeWhole(std::string_view what, Whole lowest = 0) {
        const std::string word = Take();
        Whole number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || number < lowest) {
            ThrowNotWhole(what, static_cast<long long>(lowest), word);
        }
        return number;
    }

    /// The row of a table that the next word names.
    template <class Table>
    const auto& TakeOneOf(const Table& table, std::string_view what) {
        const std::string word = Take();
        std::vector<std::string_view> names;
        for (const auto& row : table) {
            if (row.name == word) {
                return row;
            }
            names.push_back(row.name);
        }
        ThrowUnknown(what, word, names);
    }

    [[noreturn]] static void ThrowNotWhole(std::string_view what, long long lowest, std::string_view word);
    [[noreturn]] static void ThrowUnknown(std::string_view what, std::string_view word,
                                          std::vector<std::string_view> known);

private:
    double TakeNumber(double highest);

    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// A plain decimal number, and nothing else.
std::optional<double> ReadNumber(std::string_view text);

}  // namespace zemlin::drive

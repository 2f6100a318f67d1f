#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/runtime/text/Ascii.h"

namespace engine {

/// Eats a text from the front, for small hand-written parsers. Whatever does not match takes nothing. To look ahead,
/// work on a copy.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Rest() const { return _rest; }
    /// Zero at the end.
    char Peek() const { return _rest.empty() ? '\0' : _rest.front(); }

    /// Fewer if the text ends sooner.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Test>
    std::string_view TakeWhile(Test test, std::size_t limit = std::string_view::npos) {
        const std::string_view window = _rest.substr(0, limit);
        return Take(std::find_if_not(window.begin(), window.end(), test) - window.begin());
    }

    /// Up to, but without, the first of the given characters.
    std::string_view TakeUntilAny(std::string_view stops) { return Take(_rest.find_first_of(stops)); }

    /// Of `fewest` to `most` decimal digits, which must be nine at the most.
    std::optional<int> TakeNumber(std::size_t fewest, std::size_t most) {
        const std::string_view digits = Scanner(_rest).TakeWhile(IsAsciiDigit, most);
        if (digits.size() < fewest) {
            return std::nullopt;
        }
        int number = 0;
        for (const char digit : Take(digits.size())) {
            number = number * 10 + (digit - '0');
        }
        return number;
    }

    bool Skip(std::string_view expected) { return _rest.starts_with(expected) && !Take(expected.size()).empty(); }
    bool Skip(char expected) { return Skip({&expected, 1}); }
    void SkipSpace() { TakeWhile(IsAsciiSpace); }

private:
    std::string_view _rest;
};

}  // namespace engine

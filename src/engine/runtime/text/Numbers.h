#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/text/Culture.h"

// Numbers to and from text. Patterns:
//
//     (none) G R   the fewest digits that read back exactly; "1E+20" and "1E-05" at the extremes. "G7" rounds to seven.
//     D2  X2  x8   an integer padded with zeros, in decimal or hexadecimal
//     F1  N0       so many decimals (two by default); N also groups the thousands
//     #,##0.##     a picture: "0" always prints, "#" only a digit that matters, "," groups; the rest is literal
//     +00;-00      pictures for positive and negative numbers, and optionally a third for zero
//
// Halves round away from zero, judged by the number's shortest text: 2.675 prints as 2.68.

namespace engine {

template <class T>
concept NumberType = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

namespace numbers {

struct Integer {
    std::uint64_t magnitude = 0;
    bool negative = false;
};

enum class Failure { None, Malformed, OutOfRange };

std::string Write(Integer number, int bits, std::string_view pattern, const Culture& culture);
std::string Write(float number, std::string_view pattern, const Culture& culture);
std::string Write(double number, std::string_view pattern, const Culture& culture);

Failure Read(std::string_view text, Integer& number);
Failure Read(std::string_view text, const Culture& culture, float& number);
Failure Read(std::string_view text, const Culture& culture, double& number);
[[noreturn]] void Throw(Failure failure, std::string_view text);

template <std::integral T>
Failure Read(std::string_view text, const Culture&, T& number) {
    Integer wide;
    if (const Failure failure = Read(text, wide); failure != Failure::None) {
        return failure;
    }
    const auto lowest = static_cast<std::uint64_t>(std::numeric_limits<T>::min());
    const auto highest = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    number = static_cast<T>(wide.negative ? 0 - wide.magnitude : wide.magnitude);
    return wide.magnitude <= (wide.negative ? 0 - lowest : highest) ? Failure::None : Failure::OutOfRange;
}

}  // namespace numbers

/// Throws `FormatError` for a pattern that does not suit the number.
template <NumberType T>
std::string FormatNumber(T number, std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) {
    if constexpr (std::floating_point<T>) {
        return numbers::Write(number, pattern, culture);
    } else {
        const auto bits = static_cast<std::uint64_t>(number);
        return numbers::Write({number < 0 ? 0 - bits : bits, number < 0}, sizeof(T) * 8, pattern, culture);
    }
}

/// Allows white space around the number and a sign. A float may also have group separators, a fraction and an exponent,
/// or be "NaN", "Infinity" or "-Infinity".
template <NumberType T>
std::optional<T> TryParseNumber(std::string_view text, const Culture& culture = Culture::Invariant()) {
    T number{};
    return numbers::Read(text, culture, number) == numbers::Failure::None ? std::optional(number) : std::nullopt;
}

/// Throws `FormatError` or `OverflowError`.
template <NumberType T>
T ParseNumber(std::string_view text, const Culture& culture = Culture::Invariant()) {
    T number{};
    if (const auto failure = numbers::Read(text, culture, number); failure != numbers::Failure::None) {
        numbers::Throw(failure, text);
    }
    return number;
}

/// "True" or "False" in any letter case, with white space around it allowed.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace engine

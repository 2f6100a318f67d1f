#pragma once

// Character tests for the syntax of formats. Unlike those of <cctype>, they take any `char` and know no locale.

namespace engine {

constexpr bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

constexpr bool IsAsciiSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

}  // namespace engine

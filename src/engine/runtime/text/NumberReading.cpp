/*
 * Reads whole numbers, reals and bools from text. The `Read` overloads report a `Failure` and
 * leave it to `Throw` to turn that into an exception. A real has its sign taken first, is
 * rewritten by `Normalize` into a form free of culture, and is then converted by `from_chars`;
 * `IsTiny` decides whether a number that did not fit counts as zero or as an error.
 */
#include <charconv>
#include <cmath>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Scanner.h"
#include "engine/runtime/text/Text.h"

namespace engine {

namespace numbers {

namespace {

/// True for a minus.
bool TakeSign(Scanner& text) {
    // Takes one sign at most: "+-5" leaves "-5", which then fails for want of a digit.
    return !text.Skip('+') && text.Skip('-');
}

/// Rewrites a number without its sign as `from_chars` wants it.
std::optional<std::string> Normalize(Scanner text, const Culture& culture) {
    // The scanner is a copy, so the caller's position does not move.
    std::string whole(text.TakeWhile(IsAsciiDigit));
    // A separator needs a digit somewhere before it, but group sizes are not checked: in the
    // invariant culture "1,23" reads as 123.
    while (!whole.empty() && text.Skip(culture.groupSeparator)) {
        whole += text.TakeWhile(IsAsciiDigit);
    }
    const std::string_view fraction = text.Skip(culture.decimalPoint) ? text.TakeWhile(IsAsciiDigit) : "";
    // One side of the point may be empty, as in ".5" or "5.", but not both.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::string plain = whole.append(".").append(fraction);
    if (text.Skip('e') || text.Skip('E')) {
        plain += TakeSign(text) ? "e-" : "e";
        // An exponent marker needs digits, so "1e" and "1e+" are malformed.
        if (!IsAsciiDigit(text.Peek())) {
            return std::nullopt;
        }
        plain += text.TakeWhile(IsAsciiDigit);
    }
    return text.AtEnd() ? std::optional(plain) : std::nullopt;
}

/// For a normalized number that no float can hold: whether it is too near zero, rather than too far from it.
bool IsTiny(std::string_view plain) {
    const std::size_t marker = plain.find('e');
    // The power of ten of the first nonzero digit, up to a constant: "12.5" gives 2 - 0 = 2 and
    // "0.001" gives 1 - 4 = -3. The number must not be zero, which always fits and so never gets
    // here.
    const double firstDigitPlace =
        static_cast<double>(plain.find('.')) - static_cast<double>(plain.find_first_not_of("0."));
    if (marker == plain.npos) {
        return firstDigitPlace < 0;
    }
    const std::optional<int> exponent = TryParseNumber<int>(plain.substr(marker + 1));
    // An exponent too long for an `int` outweighs the digits, so its sign alone decides:
    // "1e-99999999999" is tiny.
    return exponent ? firstDigitPlace + *exponent < 0 : plain[marker + 1] == '-';
}

template <class T>
Failure ReadReal(std::string_view text, const Culture& culture, T& number) {
    Scanner rest(Text::Trimmed(text));
    // Tested before the sign is taken, so "-NaN" is malformed, while "-Infinity" is accepted
    // below.
    if (rest.Rest() == "NaN") {
        number = NAN;
        return Failure::None;
    }
    const T sign = TakeSign(rest) ? -1 : 1;
    if (rest.Rest() == "Infinity") {
        number = sign * INFINITY;
        return Failure::None;
    }
    const std::optional<std::string> plain = Normalize(rest, culture);
    if (!plain) {
        return Failure::Malformed;
    }
    // `from_chars` leaves this untouched when the number does not fit, so a tiny one such as
    // "1e-999" reads as 0 and succeeds.
    T magnitude = 0;
    const bool fits = std::from_chars(plain->data(), plain->data() + plain->size(), magnitude).ec == std::errc();
    number = sign * magnitude;
    return fits || IsTiny(*plain) ? Failure::None : Failure::OutOfRange;
}

}  // namespace

// Accepts an optional sign and digits only, without separators or a point. Range is tested against
// the magnitude's own type, not against any narrower type the caller may want.
Failure Read(std::string_view text, Integer& number) {
    Scanner rest(Text::Trimmed(text));
    number.negative = TakeSign(rest);
    const std::string_view digits = rest.TakeWhile(IsAsciiDigit);
    if (digits.empty() || !rest.AtEnd()) {
        return Failure::Malformed;
    }
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number.magnitude);
    return result.ec == std::errc() ? Failure::None : Failure::OutOfRange;
}

Failure Read(std::string_view text, const Culture& culture, float& number) {
    return ReadReal(text, culture, number);
}

Failure Read(std::string_view text, const Culture& culture, double& number) {
    return ReadReal(text, culture, number);
}

void Throw(Failure failure, std::string_view text) {
    if (failure == Failure::OutOfRange) {
        throw OverflowError("The number \"" + std::string(text) + "\" is out of range.");
    }
    throw FormatError("\"" + std::string(text) + "\" is not a number of the expected form.");
}

}  // namespace numbers

std::optional<bool> TryParseBool(std::string_view text) {
    text = Text::Trimmed(text);
    // Only these two words count, in any case; "1" or "yes" gives nothing.
    if (Text::EqualsIgnoringCase(text, "True")) {
        return true;
    }
    return Text::EqualsIgnoringCase(text, "False") ? std::optional(false) : std::nullopt;
}

}  // namespace engine

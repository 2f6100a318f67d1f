/*
 * Writes numbers by turning them into decimal `Digits`, rounding those, and laying them out in
 * fixed, scientific or picture form. Rounding comes before layout, because a carry can add a whole
 * digit and a result of zero drops its sign. Integers without a pattern, or with "D" or "X", skip
 * that route; with other patterns they join reals in `WriteDigits`, which picks between a
 * `NamedPattern` and a `Picture`.
 */
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Scanner.h"
#include "engine/runtime/text/Text.h"

namespace engine::numbers {

namespace {

constexpr int DEFAULT_DECIMALS = 2;
constexpr int GROUP_SIZE = 3;
/// Below 10 to this power the general form is scientific.
constexpr int SMALLEST_FIXED_EXPONENT = -4;
// The most a 64-bit magnitude can have, so an integer in general form without a count never turns
// scientific.
constexpr int INTEGER_DIGITS = 20;

/// A number as decimal digits: 0.`digits` times ten to the power of `point`. Zero has no digits.
struct Digits {
    bool IsZero() const { return digits.empty(); }
    // A negative number that was rounded to nothing shows no minus: -0.001 with "F2" is "0.00".
    std::string_view Sign() const { return negative && !IsZero() ? "-" : ""; }

    // `point` stays when zeros go, so 1200 is "12" with point 4. When no digit is left it must
    // return to 0, or `Whole` would print zeros for the old places.
    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        point = IsZero() ? 0 : point;
    }

    // Rounds halves away from zero, as the sign is kept apart. `count` may be zero or negative
    // when the rounding place lies left of the first digit: 0.006 to two decimals has count 0 and
    // still rounds up to 0.01, while a negative count always gives zero.
    void RoundToSignificant(int count) {
        if (count >= std::ssize(digits)) {
            return;
        }
        const bool roundsUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            // Nines at the end would become zeros, which are not stored, so they go and the digit
            // before them rises. If all were nines, a new first digit is needed: 9.96 to one
            // decimal keeps "99", which becomes "1" with point 2, that is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        DropTrailingZeros();
    }

    // The digits before the point count as significant too: 12.345 has point 2, so two decimals
    // keep four digits.
    void RoundToDecimals(int count) { RoundToSignificant(point + count); }

    // Adds back the zeros that are not stored: "12" with point 4 gives "1200". Below one it is
    // empty, or zeros up to `fewest`.
    std::string Whole(int fewest) const {
        const int length = std::max(point, 0);
        std::string whole = digits.substr(0, length);
        whole.resize(length, '0');
        return whole.insert(0, std::max(fewest - length, 0), '0');
    }

    // A negative `point` stands for zeros behind the decimal point: "5" with point -2 gives "005".
    // The clamp keeps `substr` within the digits when the number ends before the point.
    std::string Fraction(int fewest) const {
        std::string fraction(std::max(-point, 0), '0');
        fraction += digits.substr(std::clamp<int>(point, 0, std::ssize(digits)));
        fraction.resize(std::max<std::size_t>(fraction.size(), fewest), '0');
        return fraction;
    }

    std::string digits;
    int point = 0;
    bool negative = false;
};

Digits DigitsOf(Integer number) {
    Digits result{std::to_string(number.magnitude), 0, number.negative};
    // Must be set before the trailing zeros go, since it counts all digits of the number.
    result.point = static_cast<int>(result.digits.size());
    result.DropTrailingZeros();
    return result;
}

template <std::floating_point T>
Digits DigitsOf(T number) {
    char buffer[32];
    // Without a precision `to_chars` gives the fewest digits that read back as the same value, at
    // most 17 for a double, so the buffer is large enough.
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    Scanner text({buffer, end});
    Digits result{std::string(text.TakeUntilAny("e")), 0, number < 0};
    std::erase(result.digits, '.');
    // Scientific form has one digit before its point and `Digits` has none, hence the 1:
    // "1.25e+02" becomes "125" with point 3. `substr` steps over the "e".
    result.point = ParseNumber<int>(text.Rest().substr(1)) + 1;
    result.DropTrailingZeros();
    return result;
}

/// A letter with an optional count, such as "N0".
struct NamedPattern {
    // Nothing for text that is not just a letter and its count, such as "0.0", which is then read
    // as a picture. An empty pattern counts as "G".
    static std::optional<NamedPattern> Of(std::string_view pattern) {
        Scanner text(pattern.empty() ? "G" : pattern);
        if (!IsAsciiLetter(text.Peek())) {
            return std::nullopt;
        }
        // Braced initializers run from left to right, so the letter is taken before the count.
        const NamedPattern named{text.Take(1).front(), text.TakeNumber(1, 2)};
        return text.AtEnd() ? std::optional(named) : std::nullopt;
    }

    bool Is(char32_t upperCase) const { return Text::ToUpper(letter) == upperCase; }

    char letter;
    std::optional<int> count;
};

/// What follows a digit that has `digitsAfter` more before the point.
std::string_view SeparatorAfter(int digitsAfter, const Culture& culture) {
    return digitsAfter > 0 && digitsAfter % GROUP_SIZE == 0 ? culture.groupSeparator : "";
}

// `fewestDecimals` only pads and never cuts, so callers round first.
std::string WriteFixed(const Digits& number, int fewestDecimals, bool grouped, const Culture& culture) {
    std::string text(number.Sign());
    const std::string whole = number.Whole(1);
    for (int digitsAfter = static_cast<int>(whole.size()); const char digit : whole) {
        text += digit;
        // In 1234 the first digit has three after it and gets a separator; the last has none after
        // it and gets nothing.
        text += grouped ? SeparatorAfter(--digitsAfter, culture) : "";
    }
    const std::string fraction = number.Fraction(fewestDecimals);
    return fraction.empty() ? text : text.append(culture.decimalPoint).append(fraction);
}

std::string WriteGeneral(Digits number, int mostWholeDigits, const Culture& culture) {
    const int exponent = number.point - 1;
    // With a limit of 15, 1E+14 is still written out and 1E+15 is not. On the small side 0.0001 is
    // fixed and 0.00001 becomes "1E-05". Zero has exponent -1 and so stays fixed.
    if (exponent >= SMALLEST_FIXED_EXPONENT && exponent < mostWholeDigits) {
        return WriteFixed(number, 0, false, culture);
    }
    // Leaves one digit before the point; the exponent carries the rest.
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, 0, false, culture), exponent);
}

/// One section of a pattern such as "#,##0.##".
class Picture {
public:
    /// Reads up to the next ";".
    explicit Picture(Scanner& pattern) {
        // The ";" is consumed, so the next `Picture` made from the same scanner starts at the
        // following section. At the end of the pattern the picture stays empty, which marks a
        // missing section.
        while (!pattern.AtEnd() && !pattern.Skip(';')) {
            Read(pattern);
        }
    }

    bool IsEmpty() const { return _slots.empty(); }

    Digits Rounded(Digits number) const {
        // Moves the point for a percentage before rounding: 0.256 under "0.0%" becomes 25.6. Zero
        // must keep its point at 0 to print no extra digits.
        number.point += number.IsZero() ? 0 : _shift;
        number.RoundToDecimals(_decimals);
        return number;
    }

    /// Without a sign.
    std::string Write(const Digits& rounded, const Culture& culture) const {
        std::string text;
        const std::string whole = rounded.Whole(_fewestWhole);
        const std::string fraction = rounded.Fraction(_fewestDecimals);
        Scanner wholeLeft(whole);
        Scanner fractionLeft(fraction);
        // Prints whole digits until `count` remain, so the first place also takes those the
        // pattern has no place for. Under "#,##0" there are four places: 1234567 prints "1,234,"
        // at the first and one digit at each other, while 7 prints nothing until the last.
        const auto writeWholeLeaving = [&](int count) {
            while (std::ssize(wholeLeft.Rest()) > count) {
                text += wholeLeft.Take(1);
                text += _grouped ? SeparatorAfter(static_cast<int>(wholeLeft.Rest().size()), culture) : "";
            }
        };
        for (int placesLeft = _wholePlaces; const Slot& slot : _slots) {
            if (slot.role == Role::WholeDigit) {
                writeWholeLeaving(--placesLeft);
            } else if (slot.role == Role::Point) {
                // Needed for a pattern such as ".00", which has no whole places: 12.5 still gives
                // "12.50".
                writeWholeLeaving(0);
                // The point depends on there being decimals: 3 under "0.##" is "3".
                text += fraction.empty() ? "" : culture.decimalPoint;
            } else {
                text += slot.role == Role::Decimal ? fractionLeft.Take(1) : slot.literal;
            }
        }
        return text;
    }

private:
    enum class Role { Literal, WholeDigit, Point, Decimal };

    // `literal` views the pattern text, which must outlive the picture.
    struct Slot {
        Role role;
        std::string_view literal;
    };

    void Read(Scanner& pattern) {
        const std::string_view symbol = pattern.Take(1);
        if (symbol == "0" || symbol == "#") {
            AddDigit(symbol == "0");
        } else if (symbol == "." && !_hasPoint) {
            // Digits from here on are decimals. A second "." fails the test above and is printed
            // as a literal.
            _hasPoint = true;
            _slots.push_back({Role::Point});
        } else if (symbol == ",") {
            // Its position does not matter: one comma anywhere groups the whole number by threes.
            _grouped = true;
        } else if (symbol == "'" || symbol == "\"") {
            // Ends at the same kind of quote, so the other kind may stand inside, as may ";" or
            // "%" without their special meaning.
            _slots.push_back({Role::Literal, pattern.TakeUntilAny(symbol)});
            pattern.Skip(symbol);
        } else {
            // A "%" both scales the number and prints itself. A backslash prints the symbol after
            // it instead.
            _shift += symbol == "%" ? 2 : 0;
            _slots.push_back({Role::Literal, symbol == "\\" ? pattern.Take(1) : symbol});
        }
    }

    void AddDigit(bool alwaysPrints) {
        _slots.push_back({_hasPoint ? Role::Decimal : Role::WholeDigit});
        if (_hasPoint) {
            ++_decimals;
            // The last "0" sets the minimum, including any "#" before it: ".0#0" always prints
            // three decimals.
            _fewestDecimals = alwaysPrints ? _decimals : _fewestDecimals;
        } else {
            ++_wholePlaces;
            // Once a "0" has come, every later whole place prints too: "0##" writes 7 as "007".
            _fewestWhole += alwaysPrints || _fewestWhole > 0 ? 1 : 0;
        }
    }

    std::vector<Slot> _slots;
    int _wholePlaces = 0;
    int _fewestWhole = 0;
    int _decimals = 0;
    int _fewestDecimals = 0;
    int _shift = 0;  ///< Powers of ten, for a percentage.
    bool _hasPoint = false;
    bool _grouped = false;
};

std::string WritePicture(const Digits& number, std::string_view pattern, const Culture& culture) {
    Scanner sections(pattern);
    // The three sections share one scanner, so they must be built in this order.
    const Picture positive(sections);
    const Picture negative(sections);
    const Picture zero(sections);

    // A negative section shows the sign in its own way, so no minus is added: -5 under "0;(0)" is
    // "(5)".
    const bool hasOwnSign = number.negative && !negative.IsEmpty();
    const Picture& picture = hasOwnSign ? negative : positive;
    const Digits rounded = picture.Rounded(number);
    // Decided after rounding, so -0.4 under "0;(0)" is "0" and not "(0)".
    if (rounded.IsZero()) {
        return (zero.IsEmpty() ? positive : zero).Write(rounded, culture);
    }
    return std::string(hasOwnSign ? "" : rounded.Sign()) + picture.Write(rounded, culture);
}

std::string WriteDigits(Digits number, int precision, std::string_view pattern, const Culture& culture) {
    const std::optional<NamedPattern> named = NamedPattern::Of(pattern);
    // A lone letter is never a picture: an unknown one reaches the `FormatError` at the end.
    if (!named) {
        return WritePicture(number, pattern, culture);
    }
    if (named->Is('F') || named->Is('N')) {
        const int decimals = named->count.value_or(DEFAULT_DECIMALS);
        number.RoundToDecimals(decimals);
        return WriteFixed(number, decimals, named->Is('N'), culture);
    }
    // False for a missing count as well as for 0, so "G" and "G0" both go on to the default
    // precision.
    if (named->Is('G') && named->count > 0) {
        number.RoundToSignificant(*named->count);
        return WriteGeneral(number, *named->count, culture);
    }
    if (named->Is('G') || named->Is('R')) {
        return WriteGeneral(number, precision, culture);
    }
    throw FormatError(fmt::format("The pattern \"{}\" does not suit this number.", pattern));
}

template <class T>
std::string WriteReal(T number, std::string_view pattern, const Culture& culture) {
    // Must come before `DigitsOf`, which needs an exponent to parse, and these values are written
    // without one.
    if (!std::isfinite(number)) {
        return std::isnan(number) ? "NaN" : (number < 0 ? "-Infinity" : "Infinity");
    }
    // A number that needs more than the type's usual digits also stays in fixed notation for longer.
    constexpr int USUAL_DIGITS = std::is_same_v<T, float> ? 7 : 15;
    const Digits digits = DigitsOf(number);
    // 1E+15 has one digit and turns scientific at the limit of 15; 1234567890123456 has 16, gets
    // 17 as its limit and is written out.
    const int precision =
        std::ssize(digits.digits) <= USUAL_DIGITS ? USUAL_DIGITS : std::numeric_limits<T>::max_digits10;
    return WriteDigits(digits, precision, pattern, culture);
}

}  // namespace

std::string Write(Integer number, int bits, std::string_view pattern, const Culture& culture) {
    const std::optional<NamedPattern> named = NamedPattern::Of(pattern);
    if (pattern.empty() || (named && named->Is('D'))) {
        // `named` is set for an empty pattern too, as that counts as "G". The minus stands outside
        // the padded width: -42 with "D5" is "-00042".
        return fmt::format("{}{:0{}}", number.negative ? "-" : "", number.magnitude, named->count.value_or(1));
    }
    if (named && named->Is('X')) {
        // Gives the two's complement in the width of the number's type: -1 in 8 bits wraps to all
        // ones and is masked to "ff". `bits` must be from 1 to 64, as a shift by 64 is undefined.
        const std::uint64_t raw =
            (number.negative ? 0 - number.magnitude : number.magnitude) & UINT64_MAX >> (64 - bits);
        const std::string hex = fmt::format("{:0{}x}", raw, named->count.value_or(1));
        // The case of the pattern's letter is the case of the digits.
        return named->letter == 'X' ? Text::ToUpper(hex) : hex;
    }
    return WriteDigits(DigitsOf(number), INTEGER_DIGITS, pattern, culture);
}

std::string Write(float number, std::string_view pattern, const Culture& culture) {
    return WriteReal(number, pattern, culture);
}

std::string Write(double number, std::string_view pattern, const Culture& culture) {
    return WriteReal(number, pattern, culture);
}

}  // namespace engine::numbers

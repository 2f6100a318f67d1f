/*
 * Pins down how values become text and how text becomes numbers again. Formatting goes from
 * placeholders with indexes, widths and patterns down to single numbers, where pattern and culture
 * decide the digits. Parsing comes in two kinds: the Try form returns an empty optional, while the
 * other throws an error that tells bad syntax from a value out of range. The last test joins both
 * directions over random bit patterns.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/DateTime.h"

namespace engine {
namespace {

ENGINE_ENUM(Fruit, Apple, Pear);

TEST(Format, FillsPlaceholdersWithAnyKindOfValue) {
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", std::string("b"), true, "unused"), "bab {True}");
    // The width counts characters, not bytes: the two-byte æ still gets two spaces. A width that
    // is too small, like 2 for 1234, cuts nothing off.
    EXPECT_EQ(Format("[{0,3}|{1,-3}|{2,2}]", 7, "æ", 1234), "[  7|æ  |1234]");
    // An empty optional prints as nothing, and the 2.25 in the vector rounds away from zero to
    // 2.3.
    EXPECT_EQ(Format("{0} {1} {2}{3} {4}", Fruit::Pear, 'x', std::optional<int>(), std::optional(4), Vec3(1, 2.25f, 0)),
              "Pear x 4 (1.0, 2.3, 0.0)");
    EXPECT_EQ(Format("{0:c} {1:HH:mm}", Duration::Minutes(90), DateTime(2020, 1, 1, 8, 5)), "01:30:00 08:05");
    EXPECT_EQ(Format(Culture::Named("de_AT"), "{0:N1}", 1234567.25), "1.234.567,3");
}

TEST(Format, RefusesMalformedFormats) {
    // {1} is refused because the one argument has index 0.
    for (const char* format : {"{", "}", "{0", "{1}", "{x}", "{0,}", "{0:Q}", "{0,999999999}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

// Rounding goes by the decimal digits, not the binary value: 2.675 is stored slightly below itself
// and still gives 2.68. A negative number that rounds to zero loses its sign, so -0.2 takes the
// first section of +00;-00.
TEST(Numbers, FollowTheirPatterns) {
    // clang-format off
    const struct { double number; const char* pattern; const char* text; } reals[] = {
        {2, "", "2"},               {0.1, "", "0.1"},            {-0.0, "", "0"},          {0.0001, "", "0.0001"},
        {1e-5, "", "1E-05"},        {1e20, "", "1E+20"},         {1e14, "", "100000000000000"},
        {1.5e15, "R", "1.5E+15"},   {NAN, "F2", "NaN"},          {-INFINITY, "", "-Infinity"},
        {1234.5678, "G6", "1234.57"},
        {2.675, "F2", "2.68"},      {0.5, "F0", "1"},            {-0.004, "F2", "0.00"},   {0.005, "F2", "0.01"},
        {999.96, "N1", "1,000.0"},  {-1234567, "n0", "-1,234,567"},
        {12.34, "0.#k", "12.3k"},   {1, "0.#M", "1M"},           {0.05, "0.00", "0.05"},   {0.5, "#.##", ".5"},
        {1234.5, "#,##0.##", "1,234.5"},                         {0, "#,###0", "0"},       {12345, "#,###0", "12,345"},
        {5, "+00;-00", "+05"},      {-5, "+00;-00", "-05"},      {-0.2, "+00;-00", "+00"}, {0, "0;(0);none", "none"},
        {123, "00", "123"},         {-7, "000", "-007"},         {0.256, "0.0%", "25.6%"},
    };
    // clang-format on
    for (const auto& [number, pattern, text] : reals) {
        EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
    }
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // A float turns to an exponent sooner than a double, which still writes 1e14 in full.
    EXPECT_EQ(FormatNumber(1e7f), "1E+07");
    EXPECT_EQ(FormatNumber(-7, "D2"), "-07");
    EXPECT_EQ(FormatNumber(std::uint8_t{10}, "X2"), "0A");
    // Hexadecimal shows the two's complement at the width of the type, so an int gives eight
    // digits.
    EXPECT_EQ(FormatNumber(-1, "x"), "ffffffff");
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(UINT64_MAX), "18446744073709551615");
}

TEST(Numbers, ParseStrictlyAndWithinTheirRange) {
    EXPECT_EQ(TryParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(TryParseNumber<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(TryParseNumber<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    for (const char* text : {"", "-", "1.0", "1,000", "1 2", "0x10", "+-1"}) {
        EXPECT_THROW(ParseNumber<int>(text), FormatError) << text;
    }
    EXPECT_THROW(ParseNumber<int>("2147483648"), OverflowError);
    EXPECT_THROW(ParseNumber<unsigned>("-1"), OverflowError);

    EXPECT_EQ(TryParseNumber<double>("-1,234.5e-1"), -123.45);
    EXPECT_EQ(TryParseNumber<double>("1.234,5", Culture::Named("da-DK")), 1234.5);
    EXPECT_EQ(TryParseNumber<float>(".5"), 0.5f);
    // Too small a number becomes zero, while too large a one is an error.
    EXPECT_EQ(TryParseNumber<float>("1e-99"), 0.0f);
    EXPECT_THROW(ParseNumber<float>("1e99"), OverflowError);
    for (const char* text : {".", "e5", "1e", "1.2.3", "inf", ",1", "1f"}) {
        EXPECT_FALSE(TryParseNumber<double>(text)) << text;
    }
    EXPECT_EQ(TryParseBool(" tRUE "), true);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

TEST(Numbers, ReadBackExactly) {
    RandomStream random(1);
    for (int i = 0; i < 5000; ++i) {
        const auto number = std::bit_cast<double>(random.Bits());
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(random.Bits()));
        // A NaN is unequal even to itself, so it cannot be compared after the round trip.
        if (!std::isnan(number) && !std::isnan(single)) {
            ASSERT_EQ(ParseNumber<double>(FormatNumber(number)), number);
            ASSERT_EQ(ParseNumber<float>(FormatNumber(single)), single);
        }
    }
}

}  // namespace
}  // namespace engine

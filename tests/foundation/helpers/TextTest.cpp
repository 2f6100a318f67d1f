/*
 * Checks the text helpers in tables of input and expected output: property lists, display forms of
 * numbers, durations and colours, version comparison, and date stamps. Malformed input is covered
 * as well, because the helpers differ in how they answer it: some return an empty result or zero,
 * others throw.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "foundation/GameHooks.h"
#include "foundation/math/Bucket.h"
#include "foundation/math/NumberExtensions.h"
#include "foundation/paths/UriExtensions.h"
#include "foundation/text/DisplayText.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/Utility.h"
#include "foundation/text/Utils.h"
#include "foundation/time/DateTimeUtils.h"
#include "foundation/time/TimeUtility.h"

namespace zemlin {
namespace {

TEST(PropertyText, ReadsWhatItCanAndNeverFails) {
    // Text before the first key is dropped, and keys and values are trimmed. A key runs to the
    // nearest closing bracket, so it may be empty or contain an opening one. A repeated key keeps
    // its last value, and an unclosed key is ignored. After an escaped bracket no further key is
    // recognised: the rest, backslash included, belongs to the value before it, or to nothing if
    // there is none.
    const std::pair<const char*, StringUtility::Properties> cases[] = {
        {"checksum\n[a] 1\n[ b ] two\nlines\n", {{"a", "1"}, {"b", "two\nlines"}}},
        {"[a] x ] y [b][] z [a[b]", {{"a", "x ] y"}, {"b", ""}, {"", "z"}, {"a[b", ""}}},
        {"[a] 1 [a] 2 [b", {{"a", "2"}}},
        {R"([a] x \[y] [b] z)", {{"a", R"(x \[y] [b] z)"}}},
        {R"(\[a] 1 [b] 2)", {}},
        {"", {}},
    };
    for (const auto& [text, properties] : cases) {
        EXPECT_EQ(StringUtility::ParseProperties(text), properties) << text;
    }
    // Entries with an empty key or an empty value are left out.
    EXPECT_EQ(StringUtility::FormatProperties({{"a", "1"}, {"b", ""}, {"", "2"}}), "[a]\n1\n\n");
}

TEST(SetList, KeepsEmptyFields) {
    using Sets = std::vector<std::vector<std::string>>;
    EXPECT_EQ(StringUtility::ParseSets("(1;;3);(4)"), Sets({{"1", "", "3"}, {"4"}}));
    // Empty brackets are one set holding one empty field, whereas empty text holds no set at all.
    EXPECT_EQ(StringUtility::ParseSets("()"), Sets({{""}}));
    EXPECT_EQ(StringUtility::ParseSets(""), Sets());
}

TEST(DisplayText, WritesNumbersDurationsAndColours) {
    // Stands in for the translations and returns the lower-case letter after the key's last
    // underscore, which yields units such as "d" and "h". It has to be set before the table, whose
    // calls run while the array is built.
    GameHooks::getText = [](std::string_view key) { return Text::ToLower(key.substr(key.rfind('_') + 1, 1)); };
    const int bounds[] = {0, 5, 10};
    // Short durations show the two largest units, so 24 h 30 min reads "1d 0h", and negative ones
    // read as zero. The clock form lets hours run past 24. A colour part of 0.5 is 127.5 of 255
    // and rounds up to 80 in hex. A value equal to the last bound falls in the open bucket above
    // it, and a "\r\n" pair counts as one line break.
    const std::pair<std::string, const char*> cases[] = {
        {FormatSI(9999), "9999"},
        {FormatSI(12340), "12.3k"},
        {FormatSI(1000000), "1M"},
        {FormatSI(-20000), "-20000"},
        {NicifyTimeString(Duration::Minutes(24 * 60 + 30)), "1d 0h"},
        {NicifyTimeString(Duration::Seconds(61)), "1m 1s"},
        {NicifyTimeString(Duration::Seconds(-75)), "0s"},
        {NicifyTimeStringZemlinStyle(Duration::Seconds(26 * 3600 + 309)), "26:05:09"},
        {ToUIHex({1, 0.5f, 0}), "[FF8000]"},
        {ToHex(ToColor("#00ff1080")), "#00FF10"},
        {NumberExtensions::ToOrdinal(21), "21st"},
        {NumberExtensions::ToOrdinal(112), "112th"},
        {Bucket::BucketThis(-3, bounds), "<0"},
        {Bucket::BucketThis(4.5f, bounds), "0-5"},
        {Bucket::BucketThis(10, bounds), "10>"},
        {Utils::GetContryCodeFromLocale(" en-US"), "us"},
        {Utils::GetContryCodeFromLocale("zh-Hans-CN"), ""},
        {FilterWhiteSpaces("  a   b "), "a b"},
        {UnifyNewlines("\r\r\n\n", "|"), "|||"},
        {Append("https://host.invalid/", {"/a/", "b"}), "https://host.invalid/a/b"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    EXPECT_FALSE(TryParseHexToColor("#FF80"));
    EXPECT_THROW(StringUtility::FromHexString("0AB"), ArgumentError);
}

TEST(Versions, CompareByNumber) {
    // Missing parts count as zero. The result is the difference of the first parts that differ,
    // here 2 - 10 = -8, so callers can rely on its sign but not on its being -1 or 1.
    EXPECT_EQ(Utility::CompareVersions("1.2", "1.2.0"), 0);
    EXPECT_EQ(Utility::CompareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(Utility::CompareVersions("2", "10"), -8);
    EXPECT_THROW(Utility::CompareVersions("1.x", "1.0"), FormatError);
}

// A tick is 100 ns, so 1234567 ticks are 0.1234567 s, a fraction that uses all seven digits.
const DateTime MOMENT = DateTime(2019, 5, 3, 12, 34, 56, DateKind::Utc) + Duration::OfTicks(1234567);

TEST(TimeUtility, WritesAndReadsServerForms) {
    EXPECT_EQ(TimeUtility::ToJSON(MOMENT), "2019-05-03T12:34:56.1234567Z");
    EXPECT_EQ(DateTimeUtils::ToStringRFC3339(MOMENT), "2019-05-03T12:34:56.123456700Z");
    EXPECT_EQ(TimeUtility::ToRFC1123(MOMENT), "Fri, 03 May 2019 12:34:56 GMT");
    EXPECT_EQ(TimeUtility::RFC1123StringToUnixTime("Fri, 03 May 2019 12:34:56 GMT"), 1556886896);
    // Unreadable text gives 0, the same answer as the epoch itself.
    EXPECT_EQ(TimeUtility::RFC1123StringToUnixTime("soon"), 0);
    // Fourteen digits down to the second and seven for the ticks make 21, and a stamp one digit
    // short is refused.
    EXPECT_EQ(TimeUtility::TryParseSortableNumber("201905031234561234567"), MOMENT);
    EXPECT_FALSE(TimeUtility::TryParseSortableNumber("20190503123456123456"));
    EXPECT_EQ(TimeUtility::ToUnixTime(TimeUtility::epoch - Duration::Seconds(0.5)), 0);
}

TEST(DateTimeUtils, ReadsStampsIntoUtc) {
    const DateTime second = TimeUtility::TrimToWholeSeconds(MOMENT);
    // Offsets are taken off to reach UTC: 14:34 at +02:00 and 07:04 at -05:30 are both 12:34. A
    // leap second rolls over into the next day. A stamp without a zone and a day that doesn't
    // exist are refused.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2019-05-03t12:34:56.123456700z", MOMENT},    {"2019-05-03T14:34:56.5+02:00", second + Duration::Seconds(0.5)},
        {"2019-05-03T07:04:56-05:30", second},         {"2016-12-31T23:59:60Z", DateTime(2017, 1, 1)},
        {"2019-05-03T12:34:56.123456700000Z", MOMENT}, {"2019-05-03T12:34:56", std::nullopt},
        {"2019-02-30T12:34:56Z", std::nullopt},
    };
    for (const auto& [stamp, date] : cases) {
        EXPECT_EQ(DateTimeUtils::TryParseRFC3339(stamp), date) << stamp;
    }
    EXPECT_EQ(DateTimeUtils::TryParseRFC822("Fri, 03 May 2019 12:34:56 GMT"), second);
    // Month names have to match in case, and a month number isn't accepted.
    EXPECT_FALSE(DateTimeUtils::TryParseRFC822("Fri, 03 MAY 2019 12:34:56 GMT"));
    EXPECT_FALSE(DateTimeUtils::TryParseRFC822("Fri, 03 5 2019 12:34:56 GMT"));
}

}  // namespace
}  // namespace zemlin

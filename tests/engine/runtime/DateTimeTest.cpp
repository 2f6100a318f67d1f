/*
 * Checks dates, durations and clocks, mostly through tables of input and expected text. The Dates
 * fixture sets the zone to Copenhagen, one hour ahead of UTC in winter and two in summer, and the
 * expected local times rest on that. Written turns a failed reading into "none", so that failures
 * can be compared like any other result.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/Stopwatch.h"
#include "engine/runtime/time/WallClock.h"

namespace engine {
namespace {

class Dates : public testing::Test {
protected:
    Dates() { WallClock::SetZone("Europe/Copenhagen"); }

    static std::string Written(std::optional<DateTime> date) { return date ? date->ToString("O") : "none"; }

    // A tick is 100 ns, so this adds 0.1234500 s. The zeros at the end tell patterns that keep
    // them from patterns that drop them.
    const DateTime sample = DateTime(2019, 5, 3, 14, 4, 6, DateKind::Utc) + Duration::OfTicks(1'234'500);
};

TEST_F(Dates, FollowTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::Max().ToString("O"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::Min().DayInWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime(2020, 12, 31).DayInYear(), 366);
    // The day is cut to the length of the month and the time is kept: February 2019 has no 31st,
    // so it becomes the 28th.
    EXPECT_EQ(DateTime(2020, 1, 31, 6).PlusMonths(-11), DateTime(2019, 2, 28, 6));
    EXPECT_THROW(DateTime(1900, 2, 29), ArgumentRangeError);
    EXPECT_THROW(DateTime::Min() - Duration::OfTicks(1), ArgumentRangeError);
    EXPECT_THROW(sample + Duration::Longest(), ArgumentRangeError);
}

TEST_F(Dates, AreWrittenByPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "05/03/2019 14:04:06"},
        {"O", "2019-05-03T14:04:06.1234500Z"},
        {"R", "Fri, 03 May 2019 14:04:06 GMT"},
        {"s", "2019-05-03T14:04:06"},
        {"u", "2019-05-03 14:04:06Z"},
        {"yyyyMMddHHmmssfffffff", "201905031404061234500"},
        {"dddd d/M/yy h:mm tt", "Friday 3/5/19 2:04 PM"},
        {"ss.FFFFFFF's'", "06.12345s"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(sample.ToString(pattern), text);
    }
    // F drops the zeros at the end, and the dot too when no digit is left.
    EXPECT_EQ(sample.Midnight().ToString("ss.FFFFFFF'Z'"), "00Z");
    EXPECT_EQ(sample.ToLocal().ToString("yyyy-MM-ddTHH:mm:sszzz"), "2019-05-03T16:04:06+02:00");
    // The offset is attached and not applied: the clock still reads 14:04:06.
    EXPECT_EQ(DateWithOffset(sample, Duration::Hours(-5.5)).ToString("O"), "2019-05-03T14:04:06.1234500-05:30");
}

TEST_F(Dates, AreReadInTheCommonForms) {
    using enum DateReading;
    // clang-format off
    const struct { const char* text; const char* culture; DateReading reading; const char* result; } cases[] = {
        {"2019-05-03",                       "",      Local,     "2019-05-03T00:00:00.0000000"},
        {"2019-05-03T12:34:56.5Z",           "",      Local,     "2019-05-03T14:34:56.5000000+02:00"},
        {"2019-05-03T12:34:56.123456789Z",   "",      AsWritten, "2019-05-03T12:34:56.1234567Z"},
        {" 2019-05-03  12:34 -0530 ",        "",      Utc,       "2019-05-03T18:04:00.0000000Z"},
        {"2019-05-03 12:34:56",              "da-DK", Utc,       "2019-05-03T12:34:56.0000000Z"},
        {"Fri, 03 May 2019 12:34:56 GMT",    "",      Utc,       "2019-05-03T12:34:56.0000000Z"},
        {"March 5, 2019 12:05 AM",           "",      Local,     "2019-03-05T00:05:00.0000000"},
        {"5/3/2019 1:02:03 PM",              "",      Local,     "2019-05-03T13:02:03.0000000"},
        {"5/3/2019 13:02",                   "da-DK", Local,     "2019-03-05T13:02:00.0000000"},
        {"24-12-19 18.30.00",                "da-DK", Local,     "2019-12-24T18:30:00.0000000"},
        {"0001-01-01T00:00:00+01:00",        "",      Utc,       "0001-01-01T00:00:00.0000000Z"},
    };
    // clang-format on
    for (const auto& [text, culture, reading, result] : cases) {
        // A text without a zone keeps its clock reading, while 12:34 -0530 becomes 18:04 in UTC.
        // Digits after the seventh are cut, not rounded. The culture decides whether 5/3 is in May
        // or in March. A moment that UTC would put before year 1 stops at the first date.
        EXPECT_EQ(Written(DateTime::TryParse(text, reading, Culture::Named(culture))), result) << text;
    }
    // Among the refused are a 24th month, 29 February in a common year, an offset of 15 hours and
    // a Saturday that was a Friday.
    for (const char* text :
         {"", "disabled", "120", "24/12/2019", "2019-02-29", "2019-05-03T", "2019-05-03 24:00", "May May 2019",
          "2019-05-03 10:00+15", "2019-05-03 10:00 x", "Sat, 03 May 2019 12:34:56 GMT"}) {
        EXPECT_EQ(Written(DateTime::TryParse(text)), "none") << text;
    }
    EXPECT_EQ(DateWithOffset::TryParse("2020-05-01 10:00+2")->ToString(), "05/01/2020 10:00:00 +02:00");
}

TEST_F(Dates, AreReadByPatternOnlyWhenTheyFitIt) {
    const auto read = [](const char* text, const char* pattern) {
        return Written(DateTime::TryParsePattern(text, pattern, DateReading::Utc));
    };
    EXPECT_EQ(read("201905031404061234500", "yyyyMMddHHmmssfffffff"), Written(sample));
    // One digit short of the seven that the fraction needs.
    EXPECT_EQ(read("20190503140406123450", "yyyyMMddHHmmssfffffff"), "none");
    EXPECT_EQ(read("2019-05-03T16:04:06.1234500+02:00", "O"), Written(sample));
    // The dot and the fraction may be absent here, and the hour and minute, which the pattern does
    // not name, become 0.
    EXPECT_EQ(read("2019-05-03 07Z", "yyyy'-'MM'-'dd ss.FFFFFFF'Z'"), "2019-05-03T00:00:07.0000000Z");
    EXPECT_EQ(read("Fri, 3 May 2019 14:04:06 GMT", "R"), "none");
}

TEST_F(Dates, SurviveTheChangesOfTheClocks) {
    // Both runs cross a change at 01:00 UTC in half-hour steps. In October 00:30 and 01:30 UTC
    // both read 02:30 locally, so a local date must remember which of them it is, or neither ToUtc
    // nor Unpack could lead back to it.
    for (const DateTime start : {DateTime(2019, 3, 30, 22), DateTime(2019, 10, 26, 22)}) {
        for (int halfHours = 0; halfHours < 12; ++halfHours) {
            const DateTime utc = start.WithKind(DateKind::Utc) + Duration::Minutes(30 * halfHours);
            EXPECT_EQ(Written(utc.ToLocal().ToUtc()), Written(utc));
            EXPECT_EQ(Written(DateTime::Unpack(utc.ToLocal().Packed())), Written(utc.ToLocal()));
        }
    }
    // 02:30 was skipped on this day in March and came twice on the one in October; both get the
    // winter offset.
    EXPECT_EQ(WallClock::OffsetAt(DateTime(2019, 3, 31, 2, 30)), Duration::Hours(1));
    EXPECT_EQ(WallClock::OffsetAt(DateTime(2019, 10, 27, 2, 30)), Duration::Hours(1));
    // An hour earlier would lie before the first date, so the result stays there.
    EXPECT_EQ(DateTime::Min().ToUtc(), DateTime::Min());
    EXPECT_EQ(DateTime::Unpack(sample.Packed()).Kind(), DateKind::Utc);
}

TEST(Duration, ReadsBackWhatItWrites) {
    const std::pair<Duration, const char*> cases[] = {
        {Duration(), "00:00:00"},
        {Duration::Hours(26.5), "1.02:30:00"},
        {Duration::Seconds(-61.25), "-00:01:01.2500000"},
        {Duration::Longest(), "10675199.02:48:05.4775807"},
    };
    for (const auto& [duration, text] : cases) {
        EXPECT_EQ(duration.ToString(), text);
        EXPECT_EQ(Duration::TryParse(text), duration) << text;
    }
    // A full 24 hours has to be written as a day, and 99999999 days are more than the longest
    // duration holds.
    for (const char* text : {"", "24:00:00", "1.", "1:2:3:4", "99999999"}) {
        EXPECT_FALSE(Duration::TryParse(text)) << text;
    }
    EXPECT_THROW(Duration::Days(1e9), OverflowError);
}

TEST_F(Dates, AndStopwatchesFollowASteppedClock) {
    RealClock::MakeStepped();
    WallClock::Set(sample);
    Stopwatch stopwatch = Stopwatch::Started();
    RealClock::Pass(2);
    stopwatch.Stop();
    RealClock::Pass(3600);
    stopwatch.Start();
    RealClock::Pass(1);
    // The stopwatch counts 2 + 1 seconds and leaves out the 3600 during which it was stopped,
    // while the wall clock moves by all 3603.
    EXPECT_EQ(stopwatch.WholeMilliseconds(), 3000);
    EXPECT_NEAR((WallClock::Utc() - sample).InSeconds(), 3603, 0.001);
}

}  // namespace
}  // namespace engine

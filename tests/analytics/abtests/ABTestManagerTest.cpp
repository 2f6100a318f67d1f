/*
 * Checks how a player is sorted into A/B tests and what the game then reads. Settings text is
 * published through a SettingsServer; the manager combines it with the player's seed, sampling
 * key, install date and tags from the save to give an active flag, a payload and a tag. Seed and
 * test name together give a fixed number that the offsets and sizes of the segments are compared
 * with. The manager keeps its state between publications and reads the settings again for a new
 * version, so tables that reuse one manager raise the version in each row, and the segment table
 * uses a fresh process per row.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "../../data/settings/SettingsServer.h"
#include "../FlurryCalls.h"
#include "analytics/Flurry.h"
#include "analytics/abtests/ABTest.h"
#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/ABTestManager.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {

namespace {

// Worked out apart from the game, by SHA-256 and the Mersenne Twister of 1998: seed "9" puts a player at
// 24.165722 in "slowrevivetimer", seed "1" at 83.219688.
constexpr const char* LOW_SEED = "9";
// Carries enough digits to name one exact float, which the equality check and the segment with its
// edge on this number both need.
constexpr float LOW_SAMPLE = 24.165721893310547f;
constexpr const char* HIGH_SEED = "1";

constexpr std::string_view REVIVE_TIMER = ABTestData::ABTEST_SLOWER_REVIVE_TIMER;

/// Settings of the revive timer test, which read as "[abtest_slowrevivetimer_NAME] VALUE".
std::string Timer(std::initializer_list<std::pair<std::string, std::string>> settings) {
    std::string text;
    for (const auto& [name, value] : settings) {
        text += Format("[abtest_slowrevivetimer_{0}] {1}\n", name, value);
    }
    return text;
}

// Two segments that share out the range: from 0 with size 50 for payload 6, and from 50 with size
// 50 for payload 8. The low seed, at about 24.17, gets 6 and the high one, at about 83.22, gets 8.
// Tests append further lines to this text, and a later line replaces an earlier one of the same
// name.
const std::string HALVES = Timer({{"version", "1"},
                                  {"active", "true"},
                                  {"segment_offset", "0;50"},
                                  {"segment_size", "50;50"},
                                  {"segment_payload", "6;8"}});

/// A player of that seed and sampling key, installed on the first of the year.
class Player {
public:
    // Seed, sampling key and install date go in after SaveManager::Init, so that loading the save
    // cannot replace them. The default key of 0.5 lies in the range for which the revive timer
    // test runs; 0.07 does not.
    explicit Player(const char* seed, float samplingKey = 0.5f) {
        WallClock::SetZone("UTC");
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        SaveManager::Init();
        AnalyticsSave::SetAbTestPlayerSeed(seed);
        AnalyticsSave::SetAnalyticsSamplingKey(samplingKey);
        UserSave::SetFirstInstallDate(DateTime(2026, 1, 1, 0, 0, 0, DateKind::Utc));
    }

    // As a member it is built before the constructor's body runs, so its scene is already there
    // when the clock and the save are set.
    SettingsServer server;
};

}  // namespace

// The number depends on the seed and on the name of the test: seed "1" gives about 83.22 for the
// revive timer but 12.20 for infinite revive. A player's place in one test therefore says nothing
// about the place in another.
TEST(ABTest, GivesEachPlayerAFixedNumberForEachTest) {
    const struct {
        const char* seed;
        std::string_view identifier;
        float sample;
    } cases[] = {
        {LOW_SEED, REVIVE_TIMER, LOW_SAMPLE},
        {HIGH_SEED, REVIVE_TIMER, 83.21968841552734f},
        {HIGH_SEED, ABTestData::ABTEST_INFINITE_REVIVE, 12.202573776245117f},
        {"11", ABTestData::ABTEST_INFINITE_REVIVE, 0.662732720375061f},
    };
    Player player(LOW_SEED);
    for (const auto& [seed, identifier, sample] : cases) {
        // The seed is changed before the ABTest is built, so each row gets a new object with the
        // number of its own seed.
        AnalyticsSave::SetAbTestPlayerSeed(seed);
        EXPECT_EQ(ABTest(*ABTestData::Find(identifier)).sample(), sample) << seed << identifier;
    }
}

TEST(ABTestManager, PutsPlayersInSegmentsByTheirNumberAndTheSettings) {
    // Puts the player's number right on the edge between two segments: the first ends there and
    // the second begins there. The row expects no segment at all, so neither edge belongs to its
    // segment.
    const std::string exactly = Format("{0}", LOW_SAMPLE);
    // Unreadable settings act in two ways. A broken offset such as "0;x" or "0,5;50", or a segment
    // without a payload, keeps the test from running. A broken install date or range of sampling
    // keys is ignored, and the test runs as if the line were not there.
    const struct {
        const char* seed;
        // With the same settings 0.07 is kept out while 0.03 and 0.5 take part. The include and
        // exclude lines narrow this further: excluding 0.4-0.6 stops a player at 0.5.
        float samplingKey;
        std::string settings;
        // Tags the player holds before the start. One that the settings exclude keeps the player
        // out, even with a space in front of it in the list.
        const char* heldTags;
        std::optional<std::string> payload;  ///< None: not active.
        // The tag data in the save afterwards. It is the name of the test unless the settings give
        // a tag, whose outer spaces are cut off. In the last row it is the tag held before,
        // although the test is not active.
        const char* tag;
    } cases[] = {
        {LOW_SEED, 0.5f, HALVES, "", "6", "slowrevivetimer"},
        {HIGH_SEED, 0.5f, HALVES, "", "8", "slowrevivetimer"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"tag", " slow "}}), "", "6", "slow"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"active", "false"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f,
         Timer({{"active", "true"},
                {"segment_offset", "0;" + exactly},
                {"segment_size", exactly + ";50"},
                {"segment_payload", "6;8"}}),
         "", std::nullopt, ""},
        {HIGH_SEED, 0.5f, HALVES + Timer({{"segment_payload", "6"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"segment_offset", "0;x"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"segment_offset", "0,5;50"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.07f, HALVES, "", std::nullopt, ""},
        {LOW_SEED, 0.03f, HALVES, "", "6", "slowrevivetimer"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"exclude_analytics_sampling_key_range", "0.4-0.6"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"include_analytics_sampling_key_range", "0.6-0.9"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"include_analytics_sampling_key_range", "0.4-0.6"}}), "", "6",
         "slowrevivetimer"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"include_analytics_sampling_key_range", "x-0.2"}}), "", "6",
         "slowrevivetimer"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"min_install_datetime", "2026-02-01 00:00:00"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"max_install_datetime", "2025-12-01"}}), "", std::nullopt, ""},
        {LOW_SEED, 0.5f, HALVES + Timer({{"min_install_datetime", "soon"}}), "", "6", "slowrevivetimer"},
        {LOW_SEED, 0.5f, HALVES + Timer({{"excluded_tags", "mainscreenbuttons; twokeys"}}), "twokeys", std::nullopt,
         "twokeys"},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.settings);
            Player player(row.seed, row.samplingKey);
            AnalyticsSave::SetAbTestTagData(row.heldTags);
            const auto tagsAdded = player.server.scene.Record(ABTestManager::onTagAdded);
            // Published before Initialize, so the manager finds these settings when it starts.
            player.server.Publish(row.settings);
            ABTestManager::Initialize();

            EXPECT_EQ(ABTestManager::IsActive(REVIVE_TIMER), row.payload.has_value());
            // A test that is not active still gives a payload, the built-in "4".
            EXPECT_EQ(ABTestManager::GetPayloadString(REVIVE_TIMER), row.payload.value_or("4"));
            EXPECT_EQ(ABTestManager::GetPayloadInt(REVIVE_TIMER), std::stoi(row.payload.value_or("4")));
            // GetTag is empty for an inactive test, while the save keeps the tags held before; the
            // two checks part in the last row.
            EXPECT_EQ(ABTestManager::GetTag(REVIVE_TIMER), row.payload ? row.tag : "");
            EXPECT_EQ(AnalyticsSave::abTestTagData(), row.tag);
            EXPECT_EQ(tagsAdded.Count(), row.payload ? 1 : 0);
        });
    }
}

TEST(ABTestManager, ReadsTheSettingsAgainOnlyForANewVersion) {
    Player player(LOW_SEED);
    const auto tagsAdded = player.server.scene.Record(ABTestManager::onTagAdded);
    ABTestManager::Initialize();
    player.server.Publish(HALVES);
    ASSERT_EQ(ABTestManager::GetPayloadString(REVIVE_TIMER), "6");

    // The version is still 1, so the new text is not read and the test stays active.
    player.server.Publish(HALVES + Timer({{"version", "1"}, {"active", "false"}}));
    EXPECT_TRUE(ABTestManager::IsActive(REVIVE_TIMER));
    // Version 2 takes effect and ends the test; version 3, which leaves "active" as in HALVES,
    // brings it back.
    player.server.Publish(HALVES + Timer({{"version", "2"}, {"active", "false"}}));
    EXPECT_FALSE(ABTestManager::IsActive(REVIVE_TIMER));
    player.server.Publish(HALVES + Timer({{"version", "3"}}));
    EXPECT_TRUE(ABTestManager::IsActive(REVIVE_TIMER));
    // Leaving the test and coming back does not raise the event a second time.
    EXPECT_EQ(tagsAdded.Count(), 1);  // Once for each player.
    ASSERT_EQ(tagsAdded.Raises().size(), 1u);
    EXPECT_EQ(std::get<1>(tagsAdded.Raises()[0]), 0);

    // Another save brings another seed.
    AnalyticsSave::SetAbTestPlayerSeed(HIGH_SEED);
    // A refresh of the data makes the manager sort the player again without a new version. The
    // high seed falls in the second half, hence 8.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(ABTestManager::GetPayloadString(REVIVE_TIMER), "8");
}

// A number is looked for in three steps: the payload itself, then the override from the settings,
// then the built-in default of 4. With payload "soon" and override "9" the result is 9; with
// override "x" it is 4. The text is returned as it stands.
TEST(ABTestManager, FallsBackOnTheBuiltInDefaultForAnOverrideOfAnotherType) {
    EXPECT_EQ(ABTestManager::GetPayloadInt(REVIVE_TIMER), 4);  // Before it starts.
    EXPECT_EQ(ABTestManager::GetPayloadString(ABTestData::ABTEST_INFINITE_REVIVE), "D_3");
    Player player(LOW_SEED);
    ABTestManager::Initialize();
    const struct {
        // The versions rise from 1 to 5 because one manager serves all rows and would skip a
        // version that it has already read.
        std::string settings;
        const char* text;
        int number;
        std::optional<bool> flag;  ///< None: no default payload of this test is a flag.
    } cases[] = {
        {Timer({{"version", "1"}, {"default_payload_override", "slow"}}), "slow", 4, std::nullopt},
        {Timer({{"version", "2"}, {"default_payload_override", "7"}}), "7", 7, std::nullopt},
        {Timer({{"version", "3"}, {"default_payload_override", "true"}}), "true", 4, true},
        {HALVES + Timer({{"version", "4"}, {"segment_payload", "soon;8"}, {"default_payload_override", "9"}}), "soon",
         9, std::nullopt},
        {HALVES + Timer({{"version", "5"}, {"segment_payload", "soon;8"}, {"default_payload_override", "x"}}), "soon",
         4, std::nullopt},
    };
    for (const auto& [settings, text, number, flag] : cases) {
        const CapturedConsole console;
        player.server.Publish(settings);
        EXPECT_EQ(ABTestManager::GetPayloadString(REVIVE_TIMER), text) << settings;
        EXPECT_EQ(ABTestManager::GetPayloadInt(REVIVE_TIMER), number) << settings;
        EXPECT_EQ(ABTestManager::GetPayloadUInt(REVIVE_TIMER), std::uint32_t(number)) << settings;
        if (flag) {
            EXPECT_EQ(ABTestManager::GetPayloadBool(REVIVE_TIMER), *flag) << settings;
        } else {
            // Neither the payload, nor the override, nor the built-in "4" reads as a flag, so
            // nothing is left to fall back on and the call throws.
            EXPECT_THROW(ABTestManager::GetPayloadBool(REVIVE_TIMER), FormatError) << settings;
        }
    }
    // An unknown name throws when a payload is asked for, but simply counts as not active.
    EXPECT_THROW(ABTestManager::GetPayloadString("nosuchtest"), ArgumentError);
    EXPECT_FALSE(ABTestManager::IsActive("nosuchtest"));
}

// Each publication gives the manager an occasion to report, and the date kept in the save decides
// whether it does. Two on the same UTC day make one report, also at 23:59; the one at 00:01 on the
// 16th makes the second.
TEST(ABTestManager, ReportsTheActiveTestsOnceAUtcDay) {
    Player player(LOW_SEED);
    // Events are dropped before a session has started, and the report is also expected as an
    // event.
    Flurry::StartSession("KEY");
    FlurryCalls calls;
    const auto reports = player.server.scene.Record(ABTestManager::onRegisterDailyReport);
    ABTestManager::Initialize();
    player.server.Publish(HALVES);
    player.server.Publish(HALVES);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.Raises()[0], std::tuple(std::string(REVIVE_TIMER), std::string("6")));
    // The payload is sent together with the tag, joined by an underscore: "6" and
    // "slowrevivetimer" give "6_slowrevivetimer".
    const Sent report{"logEventWithParams", "A/B test daily report",
                      R"({"Identifier":"slowrevivetimer","Payload":"6_slowrevivetimer","Tag":"slowrevivetimer"})"};
    EXPECT_EQ(std::ranges::count(calls.Take(), report), 1);

    WallClock::Set(DateTime(2026, 6, 15, 23, 59, 0, DateKind::Utc));
    player.server.Publish(HALVES);
    WallClock::Set(DateTime(2026, 6, 16, 0, 1, 0, DateKind::Utc));
    player.server.Publish(HALVES);
    EXPECT_EQ(reports.Count(), 2);
    // The save keeps midnight of the day and not the minute of the report, so the time of day
    // plays no part.
    EXPECT_EQ(AnalyticsSave::abTestLastDailyEventsReportDate(), DateTime(2026, 6, 16, 0, 0, 0, DateKind::Utc));
}

TEST(ABTestManager, ReportsVisitsOfTheStoreScreensOnceEach) {
    Player player(LOW_SEED);
    Flurry::StartSession("KEY");
    FlurryCalls calls;
    // Nothing has been counted yet, so this must send no event; the single entry expected at the
    // end would show it.
    ABTestManager::SendPageCountFlurry();
    // StoreScreen comes twice and gives store_visits 2; the other three screens that count give 1
    // each. FrontScreen, the lower-case spelling and the empty name are left out, so names must
    // match in case too.
    for (const char* screen : {"StoreScreen", "FreeStuffScreen", "StoreScreen", "UpgradeScreen", "StorePopup",
                               "FrontScreen", "storescreen", ""}) {
        ABTestManager::CountPages(screen);
    }
    ABTestManager::SendPageCountFlurry();
    // The send before has cleared the counts, so this one has nothing to report.
    ABTestManager::SendPageCountFlurry();
    EXPECT_EQ(calls.Take(), (std::vector<Sent>{{"logEventWithParams", "A/B Screen Opened",
                                                R"({"store_visits":"2","earn_coins_visits":"1","boosts_visits":"1",)"
                                                R"("quick_store_visits":"1"})"}}));
}

// The forced test has no settings at all and still becomes active with the given payload. The
// choice is stored in the preferences under "debug_payload_" and the test's name. Disabling it
// brings back the inactive state and the built-in "D_3".
TEST(ABTestManager, LetsTestersForceAPayload) {
    Player player(LOW_SEED);
    ABTestManager::Initialize();
    player.server.Publish(HALVES);
    ABTestManager::EnableDebugPayload(ABTestData::ABTEST_INFINITE_REVIVE, "A_50");
    EXPECT_TRUE(ABTestManager::IsActive(ABTestData::ABTEST_INFINITE_REVIVE));
    EXPECT_EQ(ABTestManager::GetPayloadString(ABTestData::ABTEST_INFINITE_REVIVE), "A_50");
    EXPECT_TRUE(Preferences::Has("debug_payload_infiniterevive"));

    ABTestManager::DisableDebugPayload(ABTestData::ABTEST_INFINITE_REVIVE);
    EXPECT_FALSE(ABTestManager::IsActive(ABTestData::ABTEST_INFINITE_REVIVE));
    EXPECT_EQ(ABTestManager::GetPayloadString(ABTestData::ABTEST_INFINITE_REVIVE), "D_3");
}

// Compares dates in the phone's zone and ignores the time of day: 23:59:59 on the 16th is today
// although it lies ahead, while 23:00 on the 15th is not, although UTC still has the 15th. Text
// that is not a date gives false and does not throw.
TEST(ABTestManager, TellsWhetherADateIsTodayOnThePhone) {
    const TestScene scene;
    WallClock::SetZone("Asia/Tokyo");
    WallClock::Set(DateTime(2026, 6, 15, 16, 0, 0, DateKind::Utc));  // 01:00 on the 16th in Tokyo.
    const struct {
        const char* text;
        bool today;
    } cases[] = {
        {"2026-06-16", true},
        {"2026-06-16 23:59:59", true},
        {"06/16/2026 08:00", true},
        {"2026-06-15 23:00", false},
        {"2026-06-17", false},
        {"yesterday", false},
        {"", false},
    };
    for (const auto& [text, today] : cases) {
        EXPECT_EQ(ABTestManager::IsDateToday(text), today) << text;
    }
}

// The Quex range leaves out 0.05 and takes in 0.07 and 0.1. The Tarvo range takes in 0.05 and 1
// but leaves out 0 and 0.07. So 0.05 itself belongs to Tarvo, and a key of 0 is not in that range.
TEST(ABTest, RunsOnlyForTheSamplingKeysOfItsRange) {
    const struct {
        TestRange range;
        float samplingKey;
        bool active;
    } cases[] = {
        {TestRange::Quex, 0.07f, true},   {TestRange::Quex, 0.05f, false}, {TestRange::Quex, 0.1f, true},
        {TestRange::Tarvo, 0.07f, false}, {TestRange::Tarvo, 0.05f, true}, {TestRange::Tarvo, 0.f, false},
        {TestRange::Tarvo, 1.f, true},
    };
    Player player(LOW_SEED);
    // One segment from 0 with size 100 takes in the player's number of about 24.17, so the
    // sampling key alone decides the result.
    player.server.Publish(
        "[abtest_trial_active] true\n[abtest_trial_segment_offset] 0\n[abtest_trial_segment_size] 100\n"
        "[abtest_trial_segment_payload] P");
    for (const auto& [range, samplingKey, active] : cases) {
        AnalyticsSave::SetAnalyticsSamplingKey(samplingKey);
        // Built anew after the key is set, with its own data in place of a built-in test, so no
        // state passes from row to row. Update comes before the question, since it brings in the
        // settings.
        ABTest test({.identifier = "trial", .defaultPayload = "D", .testRange = range});
        test.Update({});
        EXPECT_EQ(test.isActive(), active) << EnumName(range) << samplingKey;
    }
}

}  // namespace zemlin

#include <functional>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FlurryCalls.h"
#include "analytics/Flurry.h"
#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "analytics/sdk/FlurryAnalyticsIOS.h"
#include "data/globals/Globals.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/GameHooks.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Worked out apart from the game: the SHA-256 of each text, in upper case.
constexpr const char* SOME_ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The service gets this form of the id, never SOME_ID itself, in the checks below. The hash is
// taken over the text with its hyphens, not over the 16 bytes that the text stands for.
constexpr const char* SOME_ID_HASH = "C812E1EDB64417D6090DCFBAF16C21CD8E8665C04396E1EDB472FECFB2797C6A";
constexpr const char* OTHER_ID = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* OTHER_ID_HASH = "6316E01C9E1D33DEC091E5469B8FE3F63AE270F7471846F380D926C3454B4027";

/// A phone whose service session has started and whose save is loaded.
void StartOnAPhone() {
    // The start sends native calls of its own: the continuation time, the user id and the start. A
    // recorder built before this function holds those three as well.
    DeviceStandIn::Install();
    SaveManager::Init();
    Flurry::StartSession("KEY");
}

/// The player's record on a phone in Tokyo, nine hours ahead of UTC, where the day changes at 15:00 UTC.
void LoadInTokyoAt(DateTime utc) {
    // The time is given in UTC while the daily events go by the local day, so zone and time are
    // both set before the save is loaded.
    WallClock::SetZone("Asia/Tokyo");
    WallClock::Set(utc);
    DeviceStandIn::Install();
    SaveManager::Init();
}

// Hands the user id from one process to the next, which shares no variables with it. The text
// stands apart from the save and the preferences, so it can be compared with what those two bring
// back.
std::string SavedIdPath() {
    return Folders::Data() + "/id-before";
}

// Sends each row twice through one session, first unmuted and then muted. The muted run must leave
// no native call at all.
TEST(Flurry, SendsEachEventWithItsParametersUnlessMuted) {
    const struct {
        const char* what;
        std::function<void()> send;
        std::vector<Sent> sent;
    } cases[] = {
        {"plain", [] { Flurry::LogEvent(Flurry::EVENT_SOCIAL_BRAG); }, {{"logEvent", "Social bragged", ""}}},
        {"one parameter",
         [] { Flurry::LogEventWithAParameter(Flurry::EVENT_UNKNOWN_GPU, Flurry::EVENT_ARGKEY_GPU_NAME, "Mali-G52"); },
         {{"logEventWithParams", "Unknown GPU", R"({"GPU name":"Mali-G52"})"}}},
        {"a map, in its order",
         [] {
             // The keys are deliberately out of alphabetical order: Zeta, Alpha, Mid must arrive
             // in that order, so the parameters cannot be held in a sorted map. The empty value of
             // Mid is sent as well.
             Flurry::LogEventWithSeveralParameters(Flurry::EVENT_WELCOME_BACK_POPUP,
                                                   {{"Zeta", "1"}, {"Alpha", "two words"}, {"Mid", ""}});
         },
         {{"logEventWithParams", "WelcomeBackPopUp", R"({"Zeta":"1","Alpha":"two words","Mid":""})"}}},
        {"lists of keys and values",
         [] {
             // Keys and values are lists split at semicolons and paired by position. A count of 12
             // becomes "11-15", so the values read "11-15;3".
             Flurry::LogEventWithSeveralParameters(Flurry::EVENT_SOCIAL_FACEBOOK_FRIENDS_RETRIEVED,
                                                   Flurry::EVENT_ARGKEYS_SOCIAL_FRIENDS_RETRIEVED,
                                                   Flurry::ConvertFriendCountToBracket(12) + ";3");
         },
         {{"logEventWithParams", "Social Facebook Friends Retrieved",
           R"({"Total friends":"11-15","Installed friends":"3"})"}}},
        {"a timed screen",
         [] {
             // The prefix ends in a space, which gives "UI Screen FrontScreen". Start and end must
             // use the same text, since the name is all that joins the two calls.
             const std::string screen = Flurry::EVENT_UISCREEN_CHANGED_PREFIX + std::string("FrontScreen");
             Flurry::LogTimedEvent(screen);
             Flurry::EndTimedEvent(screen);
         },
         {{"logTimedEvent", "UI Screen FrontScreen", ""}, {"endTimedEvent", "UI Screen FrontScreen", ""}}},
        {"a popup's answers",
         [] {
             Flurry::LogOkPressedOnPopup("POPUP Screen RatingPopup");
             Flurry::LogClosePressedOnPopup("POPUP Screen RatingPopup");
             // An empty popup name sends nothing, so four calls leave two entries. Closing a popup
             // is reported as "Cancel".
             Flurry::LogOkPressedOnPopup("");
             Flurry::LogClosePressedOnPopup("");
         },
         {{"logEventWithParams", "POPUP Screen RatingPopup", R"({"Result":"Ok"})"},
          {"logEventWithParams", "POPUP Screen RatingPopup", R"({"Result":"Cancel"})"}}},
        {"coins earned",
         [] { InventorySave::IncreaseCoins(5, Flurry::EVENT_ARGKEY_CURRENCY_SOURCE_INRUN); },
         {{"logEventWithParams", "Soft currency earned",
           R"({"Amount":"5","currency_id":"Coins","source_id":"InRun"})"}}},
        {"a failure in storage",
         [] { GameHooks::logEventWithAParameter("FileUtil Save Exception", "local", "Disk full"); },
         {{"logEventWithParams", "FileUtil Save Exception", R"({"local":"Disk full"})"}}},
    };
    TestScene scene;
    StartOnAPhone();
    // The storage row logs through GameHooks instead of calling Flurry, so the hooks must be
    // installed before the rows run.
    Globals::InstallHooks();
    // Built after the session has started, so the first row does not find the calls of the start
    // in its list.
    FlurryCalls calls;
    for (const auto& [what, send, sent] : cases) {
        SCOPED_TRACE(what);
        // The row before left the flag on, so it has to be cleared again on each turn.
        Globals::DEBUG_USE_DEBUG_LOGS_INSTEAD_OF_FLURRY = false;
        send();
        EXPECT_EQ(calls.Take(), sent);

        Globals::DEBUG_USE_DEBUG_LOGS_INSTEAD_OF_FLURRY = true;
        send();
        EXPECT_EQ(calls.Take(), std::vector<Sent>());
    }
}

TEST(Flurry, StartsASessionUnderTheHashOfTheUserId) {
    TestScene scene;
    DeviceStandIn::Install();
    // A fixed id makes the expected hash a constant. It is set before the recorder exists, so this
    // step cannot add to the list of calls.
    Flurry::SetFlurryUserId(SOME_ID);
    // FlurryCalls keeps a first argument just when it is a text, so the number of milliseconds
    // would be lost. This second listener keeps the whole call for the checks of kind and value.
    NativeCall continuation;
    NativeBridge::OnCall().Add(Unowned([&continuation](const NativeCall& call) {
        if (call.member == "setContinueSessionMillis") {
            continuation = call;
        }
    }));
    FlurryCalls calls;
    EXPECT_FALSE(Flurry::wasInitialized());

    Flurry::StartSession("0123456789ABCDEFGHIJ");
    Flurry::EndSession();

    EXPECT_TRUE(Flurry::wasInitialized());
    // The order counts: the continuation time and the user id go out before the start of the
    // session, and the end comes last.
    EXPECT_EQ(calls.Take(), (std::vector<Sent>{{"setContinueSessionMillis"},
                                               {"setUserId", SOME_ID_HASH},
                                               {"startSession", "0123456789ABCDEFGHIJ"},
                                               {"endSession"}}));
    EXPECT_EQ(continuation.arguments.at(0).Kind(), ValueKind::Int64);
    EXPECT_EQ(continuation.arguments.at(0).AsInt64(), 10000);
}

// Muting holds back events but not the session: its three calls still go out. The logins send
// nothing, yet their markers are set in the save, so a first login made while muted still counts
// as the player's first.
TEST(Flurry, KeepsSessionsAndFirstLoginMarkersWhileMuted) {
    TestScene scene;
    // The Game Center marker is set on iOS alone, so on Android the check of it below would fail.
    SystemFacts::Current().platform = PlatformKind::iOS;
    DeviceStandIn::Install();
    SaveManager::Init();
    Globals::DEBUG_USE_DEBUG_LOGS_INSTEAD_OF_FLURRY = true;
    FlurryCalls calls;
    Flurry::StartSession("KEY");
    Flurry::LogGameCenterLogin();
    Flurry::LogFacebookLogin("Settings");

    // Compares the method names alone, because no user id is set here and the hash sent with it is
    // not known beforehand.
    std::vector<std::string> methods;
    for (const Sent& sent : calls.Take()) {
        methods.push_back(sent.method);
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"flurrySetContinueSessionMillis", "flurrySetUserId", "flurryStartSession"}));
    EXPECT_TRUE(Flurry::wasInitialized());
    EXPECT_TRUE(AnalyticsSave::hasLoggedGameCenterLogin());
    EXPECT_TRUE(AnalyticsSave::hasLoggedFacebookLogin());
}

// Two processes per platform share one data folder. The first sends the events and saves the
// markers; the second loads them and must send nothing. Android has no Game Center event, so one
// entry is expected there and two on iOS.
TEST(Flurry, SendsEachFirstLoginOnceToAPlayer) {
    const struct {
        PlatformKind platform;
        std::vector<Sent> first;
    } cases[] = {
        {PlatformKind::iOS,
         {{"flurryLogEvent", "First GameCenter Login", ""},
          {"flurryLogEventWithParams", "First Facebook Login", R"({"Facebook Login Source":"Settings"})"}}},
        {PlatformKind::Android,
         {{"logEventWithParams", "First Facebook Login", R"({"Facebook Login Source":"Settings"})"}}},
    };
    for (const auto& [platform, first] : cases) {
        SCOPED_TRACE(EnumName(platform));
        // A new folder for each platform keeps the markers saved for iOS from silencing the events
        // on Android.
        ScratchFolder data;
        Folders::SetData(data.Path());
        const auto logBoth = [platform] {
            TestScene scene;
            SystemFacts::Current().platform = platform;
            StartOnAPhone();
            // Built after the start, so the list holds the login events without the calls of the
            // session.
            FlurryCalls calls;
            Flurry::LogGameCenterLogin();
            Flurry::LogFacebookLogin("Settings");
            std::vector<Sent> sent = calls.Take();
            // On Android the call leaves the marker alone as well as sending nothing.
            EXPECT_EQ(AnalyticsSave::hasLoggedGameCenterLogin(), platform == PlatformKind::iOS);
            // Repeats both logins in the same run. The other source, "FrontScreen", makes no
            // difference: the first login was reported with "Settings".
            Flurry::LogGameCenterLogin();
            Flurry::LogFacebookLogin("FrontScreen");
            EXPECT_EQ(calls.Take(), std::vector<Sent>());
            // Without this the markers would end with the process, and the second run would send
            // the events again.
            SaveManager::Save();
            return sent;
        };
        InFreshProcess([&] { EXPECT_EQ(logBoth(), first); });
        InFreshProcess([&] { EXPECT_EQ(logBoth(), std::vector<Sent>()); });
    }
}

// Asking is also what marks the event: the first question on a day returns true and notes the day,
// and the next one for the same name returns false. The names are tracked apart from each other.
TEST(Flurry, AllowsADailyEventOncePerLocalDayOfTheYear) {
    constexpr const char* FRIENDS = "Social Facebook Friends Retrieved";
    constexpr const char* CONSOLIDATED = "Social Friends Consolidated";
    InFreshProcess([&] {
        TestScene scene;
        // 02:00 UTC is 11:00 on 10 March in Tokyo. That is day 31 + 28 + 10 = 69 of the year, the
        // number found in the save below.
        LoadInTokyoAt(DateTime(2026, 3, 10, 2, 0, 0, DateKind::Utc));
        EXPECT_TRUE(Flurry::ShouldLogDailyEvent(FRIENDS));
        EXPECT_FALSE(Flurry::ShouldLogDailyEvent(FRIENDS));
        EXPECT_TRUE(Flurry::ShouldLogDailyEvent(CONSOLIDATED));
        EXPECT_EQ(AnalyticsSave::hasLoggedFlurryDailyEventSocial().at("socflurdailySocial Facebook Friends Retrieved"),
                  69);
        SaveManager::Save();
    });
    InFreshProcess([&] {
        TestScene scene;
        // 23:59 in Tokyo, still day 69, so the answer comes from what the earlier process saved.
        LoadInTokyoAt(DateTime(2026, 3, 10, 14, 59, 0, DateKind::Utc));
        EXPECT_FALSE(Flurry::ShouldLogDailyEvent(FRIENDS));
        // 00:01 on 11 March in Tokyo, day 70, although the date in UTC has not changed.
        WallClock::Set(DateTime(2026, 3, 10, 15, 1, 0, DateKind::Utc));
        EXPECT_TRUE(Flurry::ShouldLogDailyEvent(FRIENDS));
        EXPECT_FALSE(Flurry::ShouldLogDailyEvent(FRIENDS));
        SaveManager::Save();
    });
    InFreshProcess([&] {
        // A year on, to the day: only the day of the year is kept.
        TestScene scene;
        // 18:00 in Tokyo on day 70 of 2027. The friends event has 70 in the save from the year
        // before and is refused; the consolidated one has 69 and is allowed.
        LoadInTokyoAt(DateTime(2027, 3, 11, 9, 0, 0, DateKind::Utc));
        EXPECT_FALSE(Flurry::ShouldLogDailyEvent(FRIENDS));
        EXPECT_TRUE(Flurry::ShouldLogDailyEvent(CONSOLIDATED));
    });
}

// The id is made in the first process and must be the same in the second. The backup copies it
// into the save and raises one report; with both copies alike, the second process raises none.
TEST(Flurry, MakesTheUserIdOnceAndBacksItUp) {
    InFreshProcess([] {
        TestScene scene;
        StartOnAPhone();
        // Two different values show their places in the report: the local one comes first, the
        // synced one fills the other two.
        QuexAnalyticsSave::SetLocalQuexAnalyticsUserId("device");
        QuexAnalyticsSave::SetQuexAnalyticsUserId("synced");
        const auto reports = scene.Record(Flurry::onCloudSaveSend);
        const std::string id = Flurry::flurryUserId();
        // Checks the shape alone: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
            << id;
        EXPECT_EQ(Flurry::flurryUserId(), id);

        Flurry::HandleFlurryUserIDBackup();
        EXPECT_EQ(AnalyticsSave::flurryUserId(), id);
        ASSERT_EQ(reports.Count(), 1);
        // The text starts with (2) here, where the phone's id goes into the save, and with (1) in
        // the test where an id arrives with a save. The trailing space belongs to it.
        EXPECT_EQ(std::get<0>(reports.Raises()[0]), "(2)HandleQuexUserIDBackup: device/synced/synced ");
        SaveManager::Save();
        Files::WriteText(SavedIdPath(), id);
    });
    InFreshProcess([] {
        TestScene scene;
        StartOnAPhone();
        const auto reports = scene.Record(Flurry::onCloudSaveSend);
        Flurry::HandleFlurryUserIDBackup();
        EXPECT_EQ(Flurry::flurryUserId(), Files::ReadText(SavedIdPath()));
        EXPECT_EQ(reports.Count(), 0);
    });
}

// The save holds the id but the preferences have lost it. The second process first makes a new id
// at the start of its session, and the backup then puts the saved one back in its place.
TEST(Flurry, RestoresTheUserIdFromTheSaveWhenThePhoneLostIt) {
    InFreshProcess([] {
        TestScene scene;
        StartOnAPhone();
        Flurry::HandleFlurryUserIDBackup();
        SaveManager::Save();
        // The id is noted while the preferences still hold it, before the next line deletes it.
        Files::WriteText(SavedIdPath(), Flurry::flurryUserId());
        Preferences::Delete(Flurry::PLAYER_PREFS_FLURRY_USER_ID_KEY);
        // Writes the deletion out before the process ends, so that the next one does not find the
        // old id.
        Preferences::Flush();
    });
    InFreshProcess([] {
        TestScene scene;
        // Built before the start this time, because the calls of the start are part of what is
        // checked.
        FlurryCalls calls;
        StartOnAPhone();
        const std::string made = Flurry::flurryUserId();
        const std::string before = Files::ReadText(SavedIdPath());
        EXPECT_NE(made, before);

        Flurry::HandleFlurryUserIDBackup();
        EXPECT_EQ(Flurry::flurryUserId(), before);
        const std::vector<Sent> sent = calls.Take();
        // Continuation time, user id, session start, then the user id once more after the backup.
        // Entries 1 and 3 are the hashes of the new and of the restored id, so they must differ.
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[1].method, "setUserId");
        EXPECT_EQ(sent[3], (Sent{"setUserId", Flurry::GetFlurryUserIdHash()}));
        EXPECT_NE(sent[1], sent[3]);
    });
}

TEST(Flurry, TakesTheUserIdOfASaveThatArrives) {
    TestScene scene;
    StartOnAPhone();
    Flurry::SetFlurryUserId(SOME_ID);
    // Brings phone and save to the same id before anything is recorded, so that the report and the
    // call below come from the arriving id alone.
    Flurry::HandleFlurryUserIDBackup();
    QuexAnalyticsSave::SetQuexAnalyticsUserId("theirs");
    const auto reports = scene.Record(Flurry::onCloudSaveSend);
    FlurryCalls calls;
    CapturedConsole console;

    // Changing the id in the save plays the part of a save from elsewhere. The save wins over the
    // phone: the id in use, the preferences and the service all take the new one.
    AnalyticsSave::SetFlurryUserId(OTHER_ID);
    Flurry::HandleFlurryUserIDBackup();

    EXPECT_EQ(Flurry::flurryUserId(), OTHER_ID);
    EXPECT_EQ(Preferences::Text(Flurry::PLAYER_PREFS_FLURRY_USER_ID_KEY), OTHER_ID);
    EXPECT_EQ(calls.Take(), (std::vector<Sent>{{"setUserId", OTHER_ID_HASH}}));
    ASSERT_EQ(reports.Count(), 1);
    // No local id was set in this test, so the text before the first slash is empty.
    EXPECT_EQ(std::get<0>(reports.Raises()[0]), "(1)HandleQuexUserIDBackup: /theirs/theirs ");
    EXPECT_EQ(console.CountOf("QuexUserId: theirs"), 1);
}

// Up to 10, negatives included, the count stands as it is. Above that the brackets grow: steps of
// 5 up to 30, of 10 up to 100, of 100 up to 1000, then of 1000. The upper end belongs to its
// bracket, so 1000 gives "901-1000" and 1001 gives "1001-2000". One million is given as a plain
// number again.
TEST(Flurry, BracketsFriendCounts) {
    const struct {
        int count;
        const char* bracket;
    } cases[] = {
        {-5, "-5"},
        {-1, "-1"},
        {0, "0"},
        {10, "10"},
        {11, "11-15"},
        {15, "11-15"},
        {16, "16-20"},
        {30, "26-30"},
        {31, "31-40"},
        {100, "91-100"},
        {101, "101-200"},
        {1000, "901-1000"},
        {1001, "1001-2000"},
        {999999, "999001-1000000"},
        {1000000, "1000000"},
    };
    for (const auto& [count, bracket] : cases) {
        EXPECT_EQ(Flurry::ConvertFriendCountToBracket(count), bracket) << count;
    }
}

// Pairing stops at the end of the shorter list, so "a;b;c" with "1;2" drops c. Empty parts count:
// "a;;b" has an empty key in the middle, and an empty text is a list of one empty key.
TEST(Flurry, PairsListsOfKeysAndValuesByPosition) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* keys;
        const char* values;
        Pairs pairs;
    } cases[] = {
        {"a;b;c", "1;2", {{"a", "1"}, {"b", "2"}}},
        {"a;b", "1;2;3", {{"a", "1"}, {"b", "2"}}},
        {"", "x", {{"", "x"}}},
        {"a;;b", ";2;", {{"a", ""}, {"", "2"}, {"b", ""}}},
        {"Total;Facebook;GameCenter", "9;4;5", {{"Total", "9"}, {"Facebook", "4"}, {"GameCenter", "5"}}},
    };
    for (const auto& [keys, values, pairs] : cases) {
        const Flurry::Parameters parameters = Flurry::ToDictionary(keys, values);
        // Copied into a vector, so that the order of the pairs is compared along with their
        // contents.
        EXPECT_EQ(Pairs(parameters.begin(), parameters.end()), pairs) << keys << " / " << values;
    }
    // A repeated key is an error; the later value does not replace the earlier one.
    EXPECT_THROW(Flurry::ToDictionary("a;b;a", "1;2;3"), ArgumentError);
}

}  // namespace
}  // namespace zemlin

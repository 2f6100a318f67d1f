#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/options/Settings.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/app/Frame.h"
#include "engine/app/MainLoop.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/Scene.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceHooks.h"
#include "net/device/DeviceUtility.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "net/device/notifications/LocalNotificationsManager.h"
#include "net/device/notifications/Notifications.h"
#include "net/device/notifications/NotificationsObserver.h"
#include "net/http/WebClient.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Minutes are the finest unit, so times within the same minute compare equal as text.
constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";

/// The phone and the servers, as the game's start-up sets them up before the first scene.
void PreparePhone(DateTime utc = DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc), const char* zone = "UTC") {
    // The clock comes first, so that a date read by the installs below or by the keeper is already
    // the test's own.
    WallClock::SetZone(zone);
    WallClock::Set(utc);
    Globals::InstallHooks();
    DeviceStandIn::Install();
    InstallDeviceHooks();
    BackendStandIn::Install();
}

/// The first scene's keeper, made as the scene makes it.
Ref<HouseKeeper> MakeKeeper(TestScene& scene) {
    // The start-up work is done when this returns: tests look at saved data and sent events
    // straight after it, without stepping a frame.
    return scene.Add<HouseKeeper>();
}

/// The engine on a phone as `PreparePhone` leaves it, with the first scene's keeper made.
struct KeptPhone : TestScene {
    // For tests that need not watch the start-up: a recorder made after this object has missed
    // what was sent while the keeper was made.
    KeptPhone() {
        PreparePhone();
        MakeKeeper(*this);
    }
};

/// What reached the outside analytics service's plug-in from now on: each event with its parameters as compact JSON.
class SentEvents {
public:
    SentEvents() {
        // The handler holds its own share of the list and not this object. It may therefore be
        // called after the object is gone, and this class never takes it off the bridge.
        NativeBridge::OnCall().Add(Unowned([events = _events](const NativeCall& call) {
            // The emptiness test has to come before the first argument is read. That argument is
            // the event's name, so calls without a leading text are no events.
            if (call.className != FlurryAnalyticsAndroid::NATIVE_CLASS || call.arguments.empty() ||
                !call.arguments[0].IsText()) {
                return;
            }
            // Stays empty for an event sent without parameters. `ParametersOf` then returns an
            // empty text, which differs from the none it gives for an event that was never sent.
            std::string parameters;
            if (call.arguments.size() == 2 && call.arguments[1].IsText()) {
                // The ordered kind of JSON keeps the keys as they were sent, so the expected texts
                // below also fix their order. Dumping without an indent removes the spaces that
                // the sender may have put in.
                parameters = nlohmann::ordered_json::parse(call.arguments[1].AsText()).dump();
            }
            events->push_back({call.arguments[0].AsText(), parameters});
        }));
    }

    int CountOf(const std::string& name) const {
        // The last argument makes the algorithm compare the name of an event and not the whole
        // event. Names must match exactly.
        return static_cast<int>(std::ranges::count(*_events, name, &Event::name));
    }
    /// The parameters of the last such event, or none.
    std::optional<std::string> ParametersOf(const std::string& name) const {
        // Searches from the newest back, so a report that was sent on two days gives the second
        // day's parameters.
        for (auto event = _events->rbegin(); event != _events->rend(); ++event) {
            if (event->name == name) {
                return event->parameters;
            }
        }
        return std::nullopt;
    }

private:
    struct Event {
        std::string name;
        std::string parameters;
    };
    // Made before the constructor's body runs, so the handler there copies a pointer that is
    // already set.
    Shared<std::vector<Event>> _events = MakeShared<std::vector<Event>>();
};

/// The reminders that the game asked the phone to show, from now on.
class ScheduledReminders {
public:
    struct Reminder {
        std::string localTime;
        std::string title;
        std::string message;
        std::string sound;

        // Compares all four texts, so a reminder with the right time but another sound counts as
        // different.
        bool operator==(const Reminder&) const = default;
        // Lets the test library print a reminder in words when two lists differ, instead of as raw
        // bytes.
        friend std::ostream& operator<<(std::ostream& out, const Reminder& reminder) {
            return out << reminder.localTime << " \"" << reminder.title << "\" \"" << reminder.message << "\" "
                       << reminder.sound;
        }
    };

    ScheduledReminders() {
        NativeBridge::OnCall().Add(Unowned([reminders = _reminders](const NativeCall& call) {
            // Entries are added in the order of scheduling and are never removed, so a reminder
            // that a second pause schedules again appears twice.
            if (call.className != AndroidNotifications::LOCAL_NATIVE_CLASS || call.member != "schedule") {
                return;
            }
            // The first argument counts milliseconds from the epoch in UTC, and the list keeps the
            // player's local time. With the zone at New York, 23:00 UTC on 16 June is kept as
            // "2026-06-16 19:00".
            const DateTime at = DateTime::UnixEpoch() + Duration::Milliseconds(call.arguments.at(0).AsInt64());
            reminders->push_back({at.ToLocal().ToString(DATE_FORMAT), call.arguments.at(1).AsText(),
                                  call.arguments.at(2).AsText(), call.arguments.at(3).AsText()});
        }));
    }

    const std::vector<Reminder>& All() const { return *_reminders; }

private:
    Shared<std::vector<Reminder>> _reminders = MakeShared<std::vector<Reminder>>();
};

// Prints the time as it stands, without converting its zone. A missing time becomes a word, so the
// tables below can hold the expectation as plain text.
std::string LocalText(std::optional<DateTime> time) {
    return time ? time->ToString(DATE_FORMAT) : "none";
}

TEST(HouseKeeper, StartsEveryServiceWhenTheFirstSceneIsMade) {
    TestScene scene;
    PreparePhone();
    // Shows that preparing the phone starts neither service, so that the same checks after the
    // keeper is made prove its work.
    EXPECT_FALSE(SaveManager::hasInited());
    EXPECT_FALSE(Flurry::wasInitialized());

    MakeKeeper(scene);

    EXPECT_TRUE(SaveManager::hasInited());
    EXPECT_TRUE(Flurry::wasInitialized());
    // The texts must be loaded before the title below can be looked up.
    EXPECT_NE(Strings::language(), nullptr);
    EXPECT_EQ(Strings::Get("LOCAL_NOTIFICATION_TITLE"), "Zemlin Trekkers");
    EXPECT_TRUE(Notifications::instance());
    EXPECT_EQ(WebClient::timeout(), 10);
    EXPECT_EQ(TarvoWebClient::CreateGet("https://service.example/")->headers()["Tarvo-App-Identifier"],
              "zemlin_trekkers");
    EXPECT_EQ(MainLoop::TargetRate(), 60);
    EXPECT_TRUE(Scene::Find("FpsCounter"));
    EXPECT_TRUE(Info::OnlineSettings::instance().isDownloading()) << "the first check always downloads";

    // The first run ever is recorded, and counted as a session.
    EXPECT_TRUE(UserSave::hasUserRunAppBefore());
    // Must equal the default time of `PreparePhone`, which this test uses.
    const DateTime started(2026, 6, 15, 10, 0, 0, DateKind::Utc);
    // The margin of a second keeps the check independent of how far the clock moves during the
    // start-up.
    EXPECT_LT(UserSave::firstInstallDate() - started, Duration::Seconds(1));
    EXPECT_LT(UserSave::lastTimeAppWasUpdatedOrInstalled() - started, Duration::Seconds(1));
    EXPECT_EQ(UserSave::firstInstalledVersion(), DeviceUtility::GetBundleVersion());
    EXPECT_FALSE(OnboardingSave::shouldShowCollectPopup());
    EXPECT_EQ(OnboardingSave::currentSessionCount(), 1);
}

TEST(HouseKeeper, RaisesItsEventsLateInEveryFrameAndOnceAfterTheSecond) {
    TestScene scene;
    PreparePhone();
    // Both events are static, so they can be recorded before there is a keeper, and no early raise
    // is missed.
    auto late = scene.Record(HouseKeeper::onLateUpdate);
    auto second = scene.Record(HouseKeeper::secondFrameEnded);
    MakeKeeper(scene);
    scene.Step();
    EXPECT_EQ(second.Count(), 0);
    // One frame and four more make five late events. The other event is not raised in the first
    // frame and comes once in the four that follow.
    scene.Step(4);
    EXPECT_EQ(late.Count(), 5);
    EXPECT_EQ(second.Count(), 1);
}

TEST(HouseKeeper, PaysWhatAKilledRunLeftAndCountsEachSession) {
    InFreshProcess([] {
        KeptPhone scene;
        // Coins of a run that were collected but not yet paid into the player's balance.
        InventorySave::SetUnrewardedCoins(120);
        // The process ends right after this without the saves that a pause or a quit brings, so
        // the next one depends on this call to find the 120 coins.
        SaveManager::Save();
        // Killed here: no pause and no quit.
    });
    InFreshProcess([] {
        TestScene scene;
        PreparePhone();
        // Loads the save by hand to read the balance before the keeper pays into it. Comparing
        // with that balance, the test need not know how many coins a new player starts with.
        const int coinsBefore = [] {
            SaveManager::Init();
            return InventorySave::coins();
        }();
        MakeKeeper(scene);
        EXPECT_EQ(InventorySave::coins(), coinsBefore + 120);
        EXPECT_EQ(InventorySave::unrewardedCoins(), 0);
        // The first process counted session 1, and starting again counts the second.
        EXPECT_EQ(OnboardingSave::currentSessionCount(), 2);
    });
}

TEST(HouseKeeper, SavesOnPauseAndOnQuit) {
    // Coins and day differ between the cases because a save outlives its process. With equal
    // values the second case could pass on what the first one left.
    const struct {
        const char* how;
        // A plain function pointer, which takes a lambda without captures as well as the address
        // of `Frame::Quit`.
        void (*leave)();
        int coins;
        DateTime day;
    } cases[] = {
        {"paused", [] { Frame::SetPaused(true); }, 4321, DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc)},
        {"quit", &Frame::Quit, 5432, DateTime(2026, 6, 16, 10, 0, 0, DateKind::Utc)},
    };
    for (const auto& [how, leave, coins, day] : cases) {
        SCOPED_TRACE(how);
        InFreshProcess([&] {
            TestScene scene;
            PreparePhone(day);
            MakeKeeper(scene);
            scene.Step(3);
            InventorySave::SetCoins(coins);
            leave();
        });
        InFreshProcess([&] {
            TestScene scene;
            // The reading process makes no keeper, so no start-up work can change the saved values
            // before they are compared.
            DeviceStandIn::Install();
            SaveManager::Init();
            EXPECT_EQ(InventorySave::coins(), coins);
            // Both sides are cut to midnight, so the check is of the day and not of the moment of
            // leaving.
            EXPECT_EQ(UserSave::lastQuitDate().Midnight(), day.Midnight()) << "the bundle state was recorded";
        });
    }
}

TEST(HouseKeeper, RestoresTheSoundOptionsOfAGameKilledDuringAVideo) {
    InFreshProcess([] {
        KeptPhone scene;
        ASSERT_TRUE(Settings::optionSfx());
        ASSERT_TRUE(Settings::optionMusic());
        // Sound effects come first and music second. The two values differ, so the next run would
        // show it if they were swapped on the way.
        HouseKeeper::SaveAudioOptionsBeforeVideoAds(true, false);
        Settings::SetOptionSfx(false);  // The video mutes the game, and it is killed while that plays.
        Settings::SetOptionMusic(false);
        SaveManager::Save();
    });
    InFreshProcess([] {
        KeptPhone scene;
        EXPECT_TRUE(Settings::optionSfx());
        EXPECT_FALSE(Settings::optionMusic());
        // The record must go once it was used. Left in place, it would overrule a choice that the
        // player makes later, at the next start.
        EXPECT_FALSE(Preferences::Has(HouseKeeper::SFX_BEFORE_APPLICATION_LOSTFOCUS));
        EXPECT_FALSE(Preferences::Has(HouseKeeper::MUSIC_BEFORE_APPLICATION_LOSTFOCUS));
    });
}

TEST(HouseKeeper, DownloadsTheSettingsOnlyWhenTheirIntervalHasPassed) {
    // The interval is in seconds. One that is too small or unreadable is reported and not used:
    // were 5 accepted, the resume after 50 seconds would already download again.
    const struct {
        const char* interval;
        bool downloadsAfterAMinute;
        // Null where the interval is accepted. NaN parses as a number and must be caught by the
        // limit, although an ordinary "less than" comparison with it is false.
        const char* error;
    } cases[] = {
        {"60", true, nullptr},
        {"5", false, "OnlineSettings refresh interval too small: 5"},
        {"soon", false, "Failed to parse Onlinesettings refresh interval from: soon"},
        {"NaN", false, "OnlineSettings refresh interval too small: NaN"},
    };
    for (const auto& [interval, downloadsAfterAMinute, error] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(interval);
            TestScene scene;
            PreparePhone();
            // The server has to hold the interval before the keeper is made, as the keeper's first
            // download fetches it.
            BackendStandIn::SetSetting(HouseKeeper::REFRESH_INTERVAL_KEY, interval);
            CapturedConsole console;
            auto downloads = scene.Record(Info::OnlineSettings::instance().onOnlineSettingsDownloadResult);
            MakeKeeper(scene);
            // The first download must have ended before the waits below are counted.
            ASSERT_TRUE(scene.RunUntil([&] { return downloads.Count() == 1; }));

            HouseKeeper::RefreshOnlineSettingsIfNeeded();  // As a change of screen does.
            scene.Run(50s);
            // A resume makes the keeper check the interval again. Here about 50 seconds have
            // passed, which is short of 60.
            Frame::SetPaused(true);
            Frame::SetPaused(false);
            scene.Run(1s);
            EXPECT_EQ(downloads.Count(), 1) << "within the interval";

            // The next resume comes 50 + 1 + 15 = 66 seconds after the first download, past the
            // 60, and downloads. The one a second later finds the interval begun anew, so the
            // count stops at 2.
            scene.Run(15s);
            Frame::SetPaused(true);
            Frame::SetPaused(false);
            scene.Run(1s);
            Frame::SetPaused(true);
            Frame::SetPaused(false);
            scene.Run(1s);
            EXPECT_EQ(downloads.Count(), downloadsAfterAMinute ? 2 : 1) << "a resume after it, and one more";
            if (error) {
                EXPECT_GE(console.CountOf(error), 1);
            }
        });
    }
}

// The gate counts as answered after both the birthday and the consent. The date makes the player
// 36 on the tests' day in 2026.
void AnswerTheAgeGate() {
    AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
    AgeRestriction::RegisterConsent(true);
}

TEST(HouseKeeper, MakesTheAdSystemOnceTheSettingsWereTriedAndTheAgeGateAnswered) {
    InFreshProcess([] {
        SCOPED_TRACE("answered before the download ends");
        KeptPhone scene;
        // The download is still running here, so the answer alone must not create the ad system.
        // The end of the download then does.
        AnswerTheAgeGate();
        ASSERT_FALSE(AgeRestriction::waitForAgeRestriction());
        EXPECT_FALSE(AdSystemManager::IsCreated());
        ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
        EXPECT_TRUE(AdSystemManager::IsCreated());
    });
    InFreshProcess([] {
        SCOPED_TRACE("answered later");
        const ScratchFolder unanswered;  // The first phone saved its answer.
        // Must come before the scene is made, because the start-up reads the saved answer from
        // this folder.
        Folders::SetData(unanswered.Path());
        KeptPhone scene;
        ASSERT_TRUE(AgeRestriction::waitForAgeRestriction());
        ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
        // Passing frames must not create the ad system while the answer is missing.
        scene.Step(10);
        EXPECT_FALSE(AdSystemManager::IsCreated());
        // The answer itself creates the ad system: no frame is stepped before the check.
        AnswerTheAgeGate();
        EXPECT_TRUE(AdSystemManager::IsCreated());
    });
}

TEST(HouseKeeper, ReportsTheInventoryOnceAUtcDay) {
    const DateTime morning(2026, 6, 15, 10, 0, 0, DateKind::Utc);
    InFreshProcess([&] {
        TestScene scene;
        PreparePhone(morning);
        // Stands between the preparation and the keeper because the reports are sent while the
        // keeper is made.
        SentEvents sent;
        MakeKeeper(scene);
        EXPECT_EQ(sent.CountOf("Daily report of coins"), 1);
        EXPECT_EQ(sent.ParametersOf("Daily keys report"), R"({"Amount":"5"})") << "what a new player has";
        EXPECT_EQ(sent.ParametersOf("Daily highscore report"), R"({"Value":"0-50000"})");
        EXPECT_EQ(sent.CountOf("Days passed since last play"), 0) << "never played before";

        scene.Step();
        Frame::SetPaused(true);
        EXPECT_EQ(sent.CountOf("Daily report of coins"), 1) << "paused on the same day";

        // One coin above 10000, so the amount falls in the range that begins there and not in the
        // one that ends there.
        InventorySave::SetCoins(10'001);
        // 10:00 and 14 hours give exactly 00:00 on 16 June, which already counts as the new day.
        WallClock::Set(morning + Duration::Hours(14));  // Midnight has passed in UTC.
        // The game is still paused from above and has to resume before it can pause again.
        Frame::SetPaused(false);
        Frame::SetPaused(true);
        EXPECT_EQ(sent.CountOf("Daily report of coins"), 2) << "paused on the next day";
        EXPECT_EQ(sent.ParametersOf("Daily report of coins"), R"({"Amount":"10000 - 20000"})");
    });
    InFreshProcess([&] {
        TestScene scene;
        // 06:00 on 16 June, the day already reported at midnight. The date of the report must have
        // been saved, since this is another process.
        PreparePhone(morning + Duration::Hours(20));
        SentEvents sent;
        MakeKeeper(scene);
        EXPECT_EQ(sent.CountOf("Daily report of coins"), 0) << "started again on the same day";
    });
    InFreshProcess([&] {
        TestScene scene;
        // 10:00 on 18 June. The last play was on 16 June, hence the two days passed, and the 18th
        // has no report yet.
        PreparePhone(morning + Duration::Days(3));
        SentEvents sent;
        MakeKeeper(scene);
        EXPECT_EQ(sent.CountOf("Daily report of coins"), 1) << "started on a later day";
        EXPECT_EQ(sent.ParametersOf("Days passed since last play"), R"({"Result":"2"})");
    });
}

TEST(HouseKeeper, TellsTodayByTheUtcDateOfAnInstant) {
    // New York is four hours behind UTC in June, so the local date and the UTC date differ late in
    // the evening.
    WallClock::SetZone("America/New_York");
    WallClock::Set(DateTime(2026, 6, 16, 12, 0, 0, DateKind::Utc));
    // A local time is turned into UTC before the dates are compared. On 15 June, 21:00 local is
    // 01:00 UTC on the 16th and counts as today, while 19:00 local is 23:00 UTC on the 15th and
    // does not.
    const struct {
        DateTime last;
        bool today;
    } cases[] = {
        {DateTime(2026, 6, 16, 1, 0, 0, DateKind::Utc), true},
        {DateTime(2026, 6, 15, 21, 0, 0, DateKind::Local),
         true},  // The same instant, as a record read from text has it.
        {DateTime(2026, 6, 15, 19, 0, 0, DateKind::Local), false},
        {DateTime(2026, 6, 15, 23, 0, 0, DateKind::Utc), false},
    };
    for (const auto& [last, today] : cases) {
        EXPECT_EQ(HouseKeeper::IsDateToday(last), today) << last.ToString(DATE_FORMAT);
    }
}

TEST(HouseKeeper, ReportsOwnershipByHowEachThingWasUnlocked) {
    const DateTime morning(2026, 6, 15, 10, 0, 0, DateKind::Utc);
    TestScene scene;
    PreparePhone(morning);
    SentEvents sent;
    MakeKeeper(scene);
    // A new player has the first runner and the plain board.
    EXPECT_EQ(sent.ParametersOf("Characters owned"),
              R"({"total":"1","regular":"1","limited":"0","token":"0","facebook":"0"})");
    EXPECT_EQ(sent.ParametersOf("Hoverboards owned"), R"({"total":"1","regular":"1","limited":"0"})");
    EXPECT_EQ(sent.ParametersOf("Currently active character"), R"({"Id":"slick_Theme0"})");
    EXPECT_EQ(sent.ParametersOf("Currently active board"), R"({"Id":"normal"})");
    // The time of `morning` since 1970: 20619 days and 10 hours are 1781517600 seconds, here in
    // milliseconds.
    EXPECT_EQ(sent.ParametersOf("First install date"), R"({"Unix time in millis":"1781517600000"})");

    using enum CharacterId;
    // With the first runner these make five, but the report below says 4: the social network's
    // runner is missing from the total too, and 2 + 1 + 1 + 0 = 4.
    for (const CharacterId character : {lucy, tricky, nick, facebookRewardCharacter01}) {
        CharacterManager::UnlockCharacter(character, false);
    }
    // The outfit report below says 1, so the outfit that a runner starts with is not counted.
    CharacterManager::UnlockOutfit(slick, 2);
    PlayerSave::SetCurrentOutfitIndex(2);
    BoardManager::UnlockBoard(BoardId::miami);
    BoardManager::UnlockBoard(BoardId::zurichBoard01);
    // Two themes are acquired and count as two abilities, but the active one alone is named with
    // the board: "miami_miamiTheme2". A board without an active theme is reported by its bare
    // name, as "normal" above.
    BoardManager::SetThemeAcquired(BoardId::miami, ThemeIdentifier::miamiTheme1);
    BoardManager::SetThemeAcquired(BoardId::miami, ThemeIdentifier::miamiTheme2);
    BoardManager::SetThemeActive(BoardId::miami, ThemeIdentifier::miamiTheme2, true);
    PlayerSave::SetCurrentBoardId(BoardId::miami);
    scene.Step();
    // Today's reports were sent at the start, so the pause reports the new holdings only once the
    // UTC date has changed.
    WallClock::Set(morning + Duration::Days(1));
    Frame::SetPaused(true);

    // Nick is on offer for a limited time; the social network's runner counts only while logged in to it.
    EXPECT_EQ(sent.ParametersOf("Characters owned"),
              R"({"total":"4","regular":"2","limited":"1","token":"1","facebook":"0"})");
    EXPECT_EQ(sent.ParametersOf("Character outfits owned"), R"({"Amount":"1"})");
    EXPECT_EQ(sent.ParametersOf("Hoverboards owned"), R"({"total":"3","regular":"2","limited":"1"})");
    EXPECT_EQ(sent.ParametersOf("Hoverboard abilities owned"), R"({"Amount":"2"})");
    EXPECT_EQ(sent.ParametersOf("Currently active character"), R"({"Id":"slick_Theme2"})");
    EXPECT_EQ(sent.ParametersOf("Currently active board"), R"({"Id":"miami_miamiTheme2"})");
    EXPECT_EQ(sent.ParametersOf("All Asset Bundle Downloads completed"),
              R"({"All Bundles Downloaded?":"False","All Bundles Downloaded False in Country":"us"})");
}

TEST(HouseKeeper, ReportsAmountsInBracketsAndRanges) {
    // Bounds rise, and each is the inclusive top of its bracket: 100 still belongs to the first
    // one, and 101 opens "101-120".
    const std::vector<int> keys = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 400, 1000, 1500, 2000};
    const std::vector<int> scores = {50000, 100000, 200000, 400000, 1000000, 5000000, 10000000, 50000000};
    const struct {
        int value;
        // Refers to the lists above without copying them, so they must outlive the table.
        const std::vector<int>& bounds;
        // Decides how the first bracket is written. When set, the value itself appears, as "57";
        // otherwise the whole range does, as "0-50000".
        bool detailed;
        const char* text;
    } brackets[] = {
        {0, keys, true, "0"},
        {57, keys, true, "57"},
        {100, keys, true, "100"},
        {101, keys, true, "101-120"},
        {350, keys, true, "301-400"},
        {2000, keys, true, "1501-2000"},
        {2500, keys, true, "2000+"},
        {50000, scores, false, "0-50000"},
        {60'000'000, scores, false, "50000000+"},
    };
    for (const auto& [value, bounds, detailed, text] : brackets) {
        EXPECT_EQ(HouseKeeper::GetBracketForValue(value, bounds, detailed), text) << value;
    }

    // A total that is a multiple of the factor closes its range: 10000 by 1000 gives "9000 -
    // 10000". One more gives an empty text with that factor, so a caller needs a larger one, such
    // as 10000, which gives "10000 - 20000".
    const struct {
        int total;
        int factor;
        const char* text;
    } ranges[] = {
        {0, 1000, "0 - 1000"},
        {10'000, 1000, "9000 - 10000"},
        {10'001, 10'000, "10000 - 20000"},
        {2'600'000, 500'000, "2500000 - 3000000"},
        {10'001, 1000, ""},
    };
    for (const auto& [total, factor, text] : ranges) {
        EXPECT_EQ(HouseKeeper::RoundUpToTargetValue(total, factor), text) << total;
    }
}

TEST(HouseKeeper, ReportsTheOnlineStatusOnceAUtcDay) {
    TestScene scene;
    PreparePhone();
    SentEvents sent;
    const Ref<HouseKeeper> keeper = MakeKeeper(scene);
    // The first report comes with the end of the download that the keeper itself started.
    ASSERT_TRUE(scene.RunUntil([&] { return sent.CountOf("Daily Check of Online Status") == 1; }));
    EXPECT_EQ(sent.ParametersOf("Daily Check of Online Status"), R"({"Online Country":"us"})");

    // Calls the handler directly with a failed download. The day is already reported, so even the
    // changed status sends nothing.
    keeper->OnOnlineSettingsDownloadedWithResult(false);
    EXPECT_EQ(sent.CountOf("Daily Check of Online Status"), 1);
    WallClock::Set(WallClock::Utc() + Duration::Days(1));
    keeper->OnOnlineSettingsDownloadedWithResult(false);
    EXPECT_EQ(sent.ParametersOf("Daily Check of Online Status"), R"({"Offline Country":"us"})");
}

TEST(HouseKeeper, SchedulesTheDailyRemindersInLocalTimeOnPause) {
    // 10:00 in New York, four hours behind UTC in June.
    const DateTime now(2026, 6, 15, 14, 0, 0, DateKind::Utc);
    // Reminders are on unless the setting reads as false: without a setting, or with a text that
    // is no truth value, they are still scheduled.
    const struct {
        const char* enabled;
        bool schedules;
    } cases[] = {{nullptr, true}, {"True", true}, {"maybe", true}, {"false", false}};
    for (const auto& [enabled, schedules] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(enabled ? enabled : "no setting");
            TestScene scene;
            PreparePhone(now, "America/New_York");
            if (enabled) {
                BackendStandIn::SetSetting(LocalNotificationsManager::ONLINE_SETTING, enabled);
            }
            MakeKeeper(scene);
            // The setting arrives with the download, so a pause before its end could not yet obey
            // it.
            ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
            // A gift yesterday, and the app installed today.
            UserSave::SetDailyGiftLastGiven(now - Duration::Days(1));
            ScheduledReminders reminders;

            Frame::SetPaused(true);
            Frame::SetPaused(false);
            // A gift given now makes the next one due tomorrow at 9:00, which is why the second
            // pause schedules a gift reminder and the first does not.
            UserSave::SetDailyGiftLastGiven(now);
            Frame::SetPaused(true);

            using Reminder = ScheduledReminders::Reminder;
            const Reminder video = {"2026-06-16 19:00", "Zemlin Trekkers", "Your daily video reward is waiting!",
                                    "cpush.wav"};
            const Reminder gift = {"2026-06-16 09:00", "Zemlin Trekkers", "Your daily gift is ready to open!",
                                   "cpush.wav"};
            // Every pause also reminds of the welcome-back reward, which no setting of the daily ones switches off.
            const Reminder welcomeBack = {"2026-06-18 10:00", "We saved you something!",
                                          "A gift is waiting by the tracks. Come and get it!", "cpush.wav"};
            // The first pause's gift would have been today at 9:00, which has passed.
            const std::vector<Reminder> expected = {video, welcomeBack, video, gift, welcomeBack};
            // One for each of the two pauses.
            const std::vector<Reminder> welcomeBackOnly = {welcomeBack, welcomeBack};
            EXPECT_EQ(reminders.All(), schedules ? expected : welcomeBackOnly);
        });
    }
}

TEST(HouseKeeper, RemindsOfTheDailyGiftAndVideoOnTheirNextDue) {
    const DateTime now(2026, 6, 15, 7, 30);  // Local.
    const DateTime videoDue(2026, 6, 15, 19, 0);
    // A date of yesterday gives today's 19:00, and a date of today gives tomorrow's. When both
    // dates lie further back, there is no reminder.
    const struct {
        DateTime last;
        // A default `DateTime` means that there is no such date, and the other one decides.
        DateTime updated;
        const char* at;
    } cases[] = {
        {DateTime(2026, 6, 14, 23, 0), DateTime(), "2026-06-15 19:00"},
        {DateTime(), DateTime(2026, 6, 14, 1, 0), "2026-06-15 19:00"},
        {DateTime(2026, 6, 15, 1, 0), DateTime(2026, 6, 1, 1, 0), "2026-06-16 19:00"},
        {DateTime(2026, 6, 13, 1, 0), DateTime(2026, 6, 1, 1, 0), "none"},
    };
    for (const auto& [last, updated, at] : cases) {
        // The saved dates are UTC; in UTC itself they are the local ones.
        EXPECT_EQ(LocalText(HouseKeeper::DailyReminderTime(now, last, updated, videoDue)), at);
    }
}

TEST(HouseKeeper, RemindsOfTheDailyWordBeforeItRunsOut) {
    const DateTime afternoon(2026, 6, 15, 15, 0);
    // With three hours left the word ends at 18:00 and 17:00 is in time. With one hour left it
    // ends at 16:00, before that, and an unfinished word gets no reminder.
    const struct {
        Duration left;
        // A finished word needs no reminder today, so with five hours left it moves to 17:00
        // tomorrow. With one hour left the word ends at 16:00, and 17:00 today already lies after
        // it.
        bool completed;
        const char* at;
    } cases[] = {
        {Duration::Hours(3), false, "2026-06-15 17:00"},   {Duration::Hours(1), false, "none"},
        {Duration::Hours(1.5), false, "2026-06-15 16:00"},  // Runs out at 17:00: an hour earlier.
        {Duration::Hours(1.5), true, "2026-06-16 16:00"},  {Duration::Hours(1), true, "2026-06-15 17:00"},
        {Duration::Hours(5), true, "2026-06-16 17:00"},
    };
    for (const auto& [left, completed, at] : cases) {
        EXPECT_EQ(LocalText(HouseKeeper::DailyWordNotificationTime(afternoon, left, completed)), at)
            << left.InHours() << " h left, completed " << completed;
    }
}

TEST(HouseKeeper, RemindsOfATournamentsEndByThePlayersClock) {
    // The end comes in UTC and the answer is local. The last case ends five days ahead, which is
    // too far for a reminder to be set yet.
    const struct {
        const char* zone;
        DateTime endUtc;
        const char* at;
    } cases[] = {
        // 02:00 local on the day after tomorrow: eight hours before is 18:00 tomorrow.
        {"America/New_York", DateTime(2026, 6, 17, 6, 0, 0, DateKind::Utc), "2026-06-16 18:00"},
        {"Asia/Tokyo", DateTime(2026, 6, 16, 17, 0, 0, DateKind::Utc), "2026-06-16 18:00"},
        // 12:00 local tomorrow: the reminder would be at 04:00, so it waits for 9:00.
        {"America/New_York", DateTime(2026, 6, 16, 16, 0, 0, DateKind::Utc), "2026-06-16 09:00"},
        // 23:00 local today: 15:00 is within today's waking hours.
        {"Europe/Copenhagen", DateTime(2026, 6, 15, 21, 0, 0, DateKind::Utc), "2026-06-15 15:00"},
        // 06:00 local today: before 9:00, and so is the end.
        {"Europe/Copenhagen", DateTime(2026, 6, 15, 4, 0, 0, DateKind::Utc), "none"},
        // 05:00 local tomorrow: 21:00 today is too late, and tomorrow's reminder falls before the end only if 9:00
        // does.
        {"UTC", DateTime(2026, 6, 16, 5, 0, 0, DateKind::Utc), "none"},
        {"UTC", DateTime(2026, 6, 20, 12, 0, 0, DateKind::Utc), "none"},
    };
    for (const auto& [zone, endUtc, at] : cases) {
        InFreshProcess([&] {
            WallClock::SetZone(zone);
            // One instant for all zones: 02:00 in New York, 08:00 in Copenhagen and 15:00 in
            // Tokyo. The date is 15 June in each, so tomorrow is the 16th throughout.
            WallClock::Set(DateTime(2026, 6, 15, 6, 0, 0, DateKind::Utc));
            const DateTime now = WallClock::Local();
            EXPECT_EQ(LocalText(HouseKeeper::TournamentNotificationTime(now, endUtc)), at) << zone;
        });
    }
}

TEST(HouseKeeper, NamesThePlayerOnlyInTextsWrittenLeftToRight) {
    // One right-to-left letter is enough, wherever it stands: "Ali محمد" begins in Latin and still
    // counts. Accented and Cyrillic letters do not, while Hebrew and Syriac do as well as Arabic.
    const struct {
        const char* name;
        bool rightToLeft;
    } cases[] = {
        {"Anna", false}, {"Zoë", false},  {"Дмитрий", false}, {"محمد", true},
        {"דוד", true},   {"ܐܪܡܝܐ", true}, {"Ali محمد", true},
    };
    for (const auto& [name, rightToLeft] : cases) {
        EXPECT_EQ(HouseKeeper::IsWrittenRightToLeft(name), rightToLeft) << name;
    }
}

TEST(HouseKeeper, HandsTheSocialLogInToTheActionThatAScreenInstalled) {
    KeptPhone scene;
    CapturedConsole console;
    // Shared with the action, which the keeper may hold for longer than this scope.
    auto results = MakeShared<std::vector<bool>>();
    const HouseKeeper::FacebookPayoutAction screensOwn =
        Unowned([results](bool loggedIn) { results->push_back(loggedIn); });
    HouseKeeper::SetFacebookPayoutAction(screensOwn);
    // Set without saving, so that the reload further down can tell whether the event saved it.
    InventorySave::SetCoins(999);

    SocialManager::instance()->friendsConsolidatedHandler.Raise(true);

    // The event carried true and the action got false, so the event's argument is not what is
    // handed on. Nobody has logged in during this test.
    EXPECT_EQ(*results, std::vector<bool>{false});
    EXPECT_EQ(console.CountOf("TopRun Manager instance is null!"), 0);
    EXPECT_TRUE(TopRunRoot::manager()->isRefreshing()) << "the friends decide whom the tournament lists";
    // Replaces what is in memory by what was stored. Unsaved coins would be lost here.
    SaveManager::Load();
    EXPECT_EQ(InventorySave::coins(), 999) << "saved";

    // After this the screen's action must no longer be called, so the second event leaves the list
    // at one entry.
    HouseKeeper::SetFacebookPayoutActionToDefault();
    SocialManager::instance()->friendsConsolidatedHandler.Raise(true);
    EXPECT_EQ(results->size(), 1U);
}

TEST(HouseKeeper, ReportsAnOpeningNotificationWithoutTheSeparator) {
    KeptPhone scene;
    SentEvents sent;
    Notification opened;
    // The semicolon is dropped and the rest of the text kept, with "[IllegalChars]" put after it
    // to mark the message as altered.
    opened.message = "Run now; the guard sleeps";
    // The keys are lower case here, while the report names them "Type" and "JobID".
    opened.userInfo = Value(ValueMap{{"type", Value("job")}, {"jobid", Value("42")}});

    NotificationsObserver::instance()->onNotificationPressed.Raise(opened);

    EXPECT_EQ(sent.ParametersOf("PushNotificationOpen"),
              R"({"Message":"Run now the guard sleeps [IllegalChars]","Type":"job","JobID":"42"})");
}

}  // namespace
}  // namespace zemlin

#include <algorithm>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../run/states/GameScene.h"
#include "ads/OfferWallManager.h"
#include "analytics/abtests/ABTestManager.h"
#include "analytics/events/ZemlinSessionEvents.h"
#include "analytics/integration/AnalyticsIntegration.h"
#include "data/settings/OnlineSettings.h"
#include "engine/app/Frame.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/RealClock.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/missions/MissionsManager.h"
#include "net/backend/ServiceAddresses.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "startup/Startup.h"
#include "storage/cipher/EncryptedCTRStream.h"
#include "storage/compression/GZip.h"
#include "storage/streams/DiskStream.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/ScratchFolder.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Against the fixture's usual threshold of 0.1 this key falls inside the sample and the next one
// outside.
constexpr float SAMPLED_KEY = 0.05f;
constexpr float UNSAMPLED_KEY = 0.5f;

/// A game in the menu with the analytics service of the stand-in, whose posted events and uploads are kept.
struct AnalyticsGame {
    explicit AnalyticsGame(float samplingKey, const char* threshold = "0.1", const char* enabled = "true") {
        BackendStandIn::Install();
        Web::Serve(WebAddress::TryParse(ServiceAddresses::ANALYTICS.Get())->host,
                   Unowned([uploads = uploads](const WebRequest& request) {
                       uploads->push_back(request);
                       return AnswerAnalyticsService(request);
                   }));
        AnalyticsSave::SetAnalyticsSamplingKey(samplingKey);
        Download(
            {{AnalyticsIntegration::SAMPLING_THRESHOLD_KEY, threshold}, {AnalyticsIntegration::ENABLED_KEY, enabled}});
        // Key and settings are in place by now, so the integration starts with them.
        integration = AnalyticsIntegration::Instance();
        game.scene.Step();
    }

    /// Records what is posted from now on; the manager exists once analytics is on.
    void Listen() {
        // Needs a manager, so a test that begins with analytics disabled must enable it first. A
        // second call would record each event twice.
        integration->Manager()->OnEventPosted.Add(
            Unowned([posted = posted](const std::string& json) { posted->push_back(Json::parse(json)); }));
    }

    /// The settings that the server serves from now on, downloaded.
    void Download(std::initializer_list<std::pair<const char*, const char*>> settings) {
        // Settings not named here keep what an earlier call gave them, so a test can change the
        // threshold and leave analytics enabled.
        for (const auto& [key, value] : settings) {
            BackendStandIn::SetSetting(key, value);
        }
        Info::OnlineSettings::instance().DownloadNow();
        // The download takes frames to finish, so the scene is stepped until the settings have
        // arrived.
        EXPECT_TRUE(game.scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
    }

    /// The names of the events posted since the last call.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const Json& event : *posted) {
            names.push_back(event["name"]);
        }
        // The full events move to taken, where a test can look into their fields after checking
        // the names. That list grows over the whole test, so index 0 is the first event ever
        // taken, not the first of the last call.
        taken.insert(taken.end(), posted->begin(), posted->end());
        posted->clear();
        return names;
    }

    /// Steps until every upload has ended, giving the log's worker real time between the frames.
    void Settle() {
        EXPECT_TRUE(game.scene.RunUntil(
            [this] {
                std::this_thread::sleep_for(2ms);
                // With analytics off there is no manager and nothing to wait for.
                return !integration->Manager() || !integration->Manager()->InFlush();
            },
            10s));
    }

    /// The events that reached the service.
    std::vector<Json> Uploaded() {
        Settle();
        std::vector<Json> events;
        for (const WebRequest& request : *uploads) {
            // Each body is a gzipped JSON array. Requests are read in order of arrival and stay in
            // the list, so a later call returns the earlier events again.
            for (const Json& event : Json::parse(AsText(GZip::DecompressBytes(*request.body)))) {
                events.push_back(event);
            }
        }
        return events;
    }

    std::vector<std::string> UploadedNames() {
        std::vector<std::string> names;
        for (const Json& event : Uploaded()) {
            names.push_back(event["name"]);
        }
        return names;
    }

    /// Nothing of the analytics went wrong.
    int AnalyticsErrors() const { return console.CountOf("[QUEX Analytics]") + console.CountOf("Analytics:"); }

    CapturedConsole console;
    GameScene game;
    Ref<AnalyticsIntegration> integration;
    // Made before the constructor's body runs, as is uploads, so the handlers copy a pointer to a
    // list that exists.
    Shared<std::vector<Json>> posted = MakeShared<std::vector<Json>>();
    std::vector<Json> taken;
    Shared<std::vector<WebRequest>> uploads = MakeShared<std::vector<WebRequest>>();
};

using Names = std::vector<std::string>;

/// The names of the events that the log keeps in its buffer, once its worker has stopped.
Names StoredNames(AnalyticsManager& manager) {
    // Stops the worker first, so that the file is complete and no longer written to while it is
    // read. The manager stays shut down afterwards.
    manager.Shutdown();
    // The log is encrypted on disk, so it is read through the cipher stream, which takes over the
    // disk stream.
    auto reader = EncryptedCTRStream::ReadStream(std::make_unique<DiskStream>(
        Paths::Combine(DeviceUtility::GetUserDataPath(), "Quex_Analytics_Buffer.log"), FileOpening::Read));
    std::string text;
    std::uint8_t block[4096];
    // A read of zero bytes marks the end; shorter blocks before it are appended at their real
    // length.
    for (std::size_t read = reader->Read(block); read > 0; read = reader->Read(block)) {
        text.append(reinterpret_cast<const char*>(block), read);
    }
    Names names;
    // The log holds an array without its closing bracket, which is added here to make the text
    // valid JSON.
    for (const Json& event : Json::parse(text + "]")) {
        names.push_back(event["name"]);
    }
    return names;
}

TEST(AnalyticsIntegration, KeepsTheStartOfEveryPlayerButUploadsOnlyTheSample) {
    const struct {
        float key;
        bool sampled;
    } cases[] = {{SAMPLED_KEY, true}, {UNSAMPLED_KEY, false}};
    for (const auto& [key, sampled] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(key);
            AnalyticsGame analytics(key);
            const std::string userId = QuexAnalyticsSave::quexAnalyticsUserId();
            EXPECT_EQ(userId.size(), 36U);
            // The id is stored under two entries, which must agree from the start.
            EXPECT_EQ(QuexAnalyticsSave::localQuexAnalyticsUserId(), userId);
            EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsSampleState(),
                      sampled ? SampleState::SampleKeyIncluded : SampleState::Unsampled);
            // Outside the sample the integration is inactive but still has its manager, which the
            // read of the stored log below relies on.
            EXPECT_EQ(analytics.integration->IsActive(), sampled);

            const Names startUp = {"session_started", "account_created", "device_info", "app_enters_foreground"};
            Names expected = startUp;
            if (sampled) {
                // Joining is reported after the events of the start-up, so it closes the list.
                expected.push_back("joined_sample");
            }
            EXPECT_EQ(analytics.UploadedNames(), sampled ? expected : Names());
            if (!sampled) {
                // Only the sample check's exceptions are kept for a player outside the sample.
                EXPECT_EQ(StoredNames(*analytics.integration->Manager()),
                          (Names{"session_started", "account_created", "device_info"}));
            }

            // Only the sample's games are posted, and the first of a session is uploaded when it ends.
            analytics.Listen();
            analytics.game.StartRunning();
            Game::OnPlayerDied.Raise(false);
            Game::OnGameEnded.Raise();
            const Names run = {"game_started", "player_died", "run_summary"};
            EXPECT_EQ(analytics.TakeNames(), sampled ? run : Names());
            // Uploaded events pile up over the test, so the run's names are expected behind those
            // of the start.
            Names all = expected;
            all.insert(all.end(), run.begin(), run.end());
            EXPECT_EQ(analytics.UploadedNames(), sampled ? all : Names());
            EXPECT_EQ(analytics.AnalyticsErrors(), 0);
        });
    }
}

TEST(AnalyticsIntegration, NumbersEventsWithinTheSessionFromZero) {
    InFreshProcess([] {
        AnalyticsGame analytics(SAMPLED_KEY);
        analytics.Settle();  // A flush asked for during another waits for the next.
        analytics.game.StartRunning();
        // This crash ends one stretch of the run with a summary and leads to game_continued; the
        // next one, raised with false, gives the second player_died and run_summary.
        Game::OnPlayerDied.Raise(true);  // A board took the crash.
        Game::OnPlayerDied.Raise(false);
        Game::OnGameEnded.Raise();
        const std::vector<Json> events = analytics.Uploaded();
        // Guards the counting back from the end below, which reaches six events deep.
        ASSERT_GE(events.size(), 9U);

        const Json& start = events[0]["event"];
        EXPECT_EQ(events[0]["name"], "session_started");
        EXPECT_EQ(start["session_no"], 0);
        EXPECT_FALSE(start.contains("event_no")) << start;
        EXPECT_FALSE(start.contains("session_delta")) << start;
        std::vector<int> numbers;
        Names names;
        // session_started carries no event_no, so counting begins with the event after it, and
        // that one must have number 0.
        for (std::size_t i = 1; i < events.size(); ++i) {
            numbers.push_back(events[i]["event"]["event_no"]);
            names.push_back(events[i]["name"]);
        }
        std::vector<int> expected(numbers.size());
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(numbers, expected);
        const Names run(names.end() - 6, names.end());
        EXPECT_EQ(
            run, (Names{"game_started", "player_died", "run_summary", "game_continued", "player_died", "run_summary"}));
        // Third from the end, before the last death and summary, stands game_continued.
        const Json& continued = events[events.size() - 3]["event"];
        EXPECT_EQ(continued["auto_revive"], 1);
        EXPECT_EQ(continued["ads_was_available"], 1);
        // Going on after a crash stays within the first game, so the number does not rise.
        EXPECT_EQ(continued["game_no"], 0);
    });
}

TEST(AnalyticsIntegration, ReportsTheFrameRateOfARunHoweverItEnds) {
    // In the second case no death is raised, so the summary has to come from the end of the game
    // alone.
    const struct {
        const char* how;
        bool crashed;
    } cases[] = {{"a crash", true}, {"left from the pause screen", false}};
    for (const auto& [how, crashed] : cases) {
        InFreshProcess([&] {
            AnalyticsGame analytics(SAMPLED_KEY);
            analytics.Listen();
            analytics.game.StartRunning();
            // Two seconds at 60 frames each give the summary a rate to measure on the stepped
            // clock.
            analytics.game.scene.Step(120);
            if (crashed) {
                Game::OnPlayerDied.Raise(false);
            }
            Game::OnGameEnded.Raise();
            // Looks the summary up by name, because a crash puts an extra event in front of it.
            const auto summary = std::ranges::find(*analytics.posted, "run_summary",
                                                   [](const Json& event) { return event["name"].get<std::string>(); });
            ASSERT_NE(summary, analytics.posted->end()) << how;
            EXPECT_EQ((*summary)["event"]["fps"], 60) << how;
        });
    }
}

TEST(AnalyticsIntegration, JoinsTheSampleWhenTheThresholdReachesTheKeyButNotDuringARun) {
    InFreshProcess([] {
        // The key 0.05 lies above the threshold 0.01, and analytics is disabled too, so two
        // conditions have to change before the player is sampled.
        AnalyticsGame analytics(SAMPLED_KEY, "0.01", "false");
        EXPECT_EQ(analytics.integration->Manager(), nullptr);
        ABTestManager::onTagAdded.Raise("boards", 2);  // Kept until there is a manager and a sampled player.

        analytics.Download({{AnalyticsIntegration::ENABLED_KEY, "true"}});
        // Can't come earlier, as the manager appears with the download just above.
        analytics.Listen();
        EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsSampleState(), SampleState::Unsampled);
        // Having a manager is not enough: the tag stays queued while the player is unsampled.
        EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsUnhandledAbTestData().size(), 1U);

        analytics.game.StartRunning();
        // Even after the cut to 0.1 the threshold lies above the key 0.05, so the run is what
        // holds the joining back.
        analytics.Download({{AnalyticsIntegration::SAMPLING_THRESHOLD_KEY, "0.5"}});  // Stored as 0.1.
        EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsSampleState(), SampleState::Unsampled) << "the settings wait";

        // Showing the menu applies the settings that waited.
        Game::OnMenuScreenShown.Raise();
        EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsSampleState(), SampleState::SampleKeyIncluded);
        EXPECT_FLOAT_EQ(analytics.integration->Settings().SamplingThreshold(), 0.1f);
        // The queued tag follows right after the joining. The run started while unsampled is
        // missing from the list and isn't reported afterwards.
        EXPECT_EQ(analytics.TakeNames(), (Names{"joined_sample", "ab_test_segment_joined"}));
        const Json& joined = analytics.taken[0]["event"];
        EXPECT_EQ(joined["source"], 1);
        EXPECT_EQ(joined["source_id"], -1);
        EXPECT_EQ(joined["aggregated_data_completeness"], "full");
        EXPECT_EQ(analytics.taken[1]["event"]["test_tag"], "boards");
        EXPECT_EQ(analytics.taken[1]["event"]["segment_index"], 2);
        EXPECT_TRUE(QuexAnalyticsSave::quexAnalyticsUnhandledAbTestData().empty());

        analytics.game.StartRunning();
        EXPECT_EQ(analytics.TakeNames(), Names{"game_started"}) << "the game's handlers attached";
        EXPECT_EQ(analytics.AnalyticsErrors(), 0);
    });
}

TEST(AnalyticsIntegration, ReportsALeaveOfTheForegroundOnlyForAnAbsenceOfMoreThanTwoSeconds) {
    // Whether a leave counts is known only at the return, when the length of the absence is known.
    // 1.5 seconds are passed over, 10 seconds give a leave and a return in one session, and 40
    // minutes put a new session between the two.
    const struct {
        double awaySeconds;
        Names posted;
    } cases[] = {
        {1.5, {}},
        {10, {"app_leaves_foreground", "app_enters_foreground"}},
        {40 * 60, {"app_leaves_foreground", "session_started", "app_enters_foreground"}},
    };
    for (const auto& [awaySeconds, posted] : cases) {
        InFreshProcess([&] {
            AnalyticsGame analytics(SAMPLED_KEY);
            analytics.Listen();
            // Read before the absence, because a long one raises the stored session number.
            const int session = QuexAnalyticsSave::quexAnalyticsCurrentSession();
            analytics.game.scene.Step();
            Frame::SetFocus(false);
            analytics.game.scene.Step();
            RealClock::Pass(awaySeconds);
            Frame::SetFocus(true);
            analytics.game.scene.Step();
            EXPECT_EQ(analytics.TakeNames(), posted) << awaySeconds;
            // Nothing was posted, so there is no first or last event to look at below.
            if (posted.empty()) {
                return;
            }
            // The time of leaving is kept in the preferences until it is reported, then cleared,
            // or the next return would report it again.
            EXPECT_EQ(Preferences::Text(AnalyticsIntegration::LeavesForegroundTimeKey), "") << "reported once";
            const Json& leave = analytics.taken.front()["event"];
            const Json& enter = analytics.taken.back()["event"];
            EXPECT_EQ(leave["session_no"], session) << "the leave belongs to the session that was left";
            // Three events mean that session_started came between leave and return.
            const bool newSession = posted.size() == 3;
            EXPECT_EQ(enter["session_no"], newSession ? session + 1 : session);
            if (newSession) {
                // The new session's session_started has no number, so the return is its first
                // numbered event.
                EXPECT_EQ(enter["event_no"], 0) << "numbering starts again";
            }
            // Dated when the player left, the times of the events follow the clock.
            const auto seconds = [](const Json& event) {
                // Ticks count ten million to the second, hence the division by 1e7.
                return DateTime::TryParse(event["created_at"].get<std::string>())->Ticks() / 1e7;
            };
            // The tolerance of one second leaves room for the frames stepped around the absence.
            EXPECT_NEAR(seconds(enter) - seconds(leave), awaySeconds, 1.0);
        });
    }
}

TEST(AnalyticsIntegration, ReportsAPurchaseWithTheMenusBeforeItAndFlushesOnceOnTheFrontScreen) {
    InFreshProcess([] {
        // The whole game, whose keeper starts the analytics and whose screens are followed.
        ScratchFolder data;
        CapturedConsole console;
        TestScene scene;
        Startup startup;
        startup.dataFolder = data.Path();
        startup.Prepare();
        AnswerFirstLaunchQuestions();
        // Set and saved before the first scene opens, so that the integration started by the game
        // finds a key inside the sample.
        AnalyticsSave::SetAnalyticsSamplingKey(SAMPLED_KEY);
        SaveManager::Save();
        auto uploads = MakeShared<int>(0);
        Web::Serve(WebAddress::TryParse(ServiceAddresses::ANALYTICS.Get())->host,
                   Unowned([uploads](const WebRequest& request) {
                       ++*uploads;
                       return AnswerAnalyticsService(request);
                   }));
        startup.OpenFirstScene();
        ASSERT_TRUE(scene.RunUntil([] { return FrontScreenTakesPlay(); }, 30s));
        const Ref<AnalyticsIntegration> integration = AnalyticsIntegration::Instance();
        ASSERT_TRUE(integration->IsActive());
        const auto settled = [&integration] {
            std::this_thread::sleep_for(2ms);
            return !integration->Manager()->InFlush();
        };
        // Lets the uploads of the start finish before the counter goes back to zero, or a late one
        // would be taken for the purchase's.
        ASSERT_TRUE(scene.RunUntil(settled));
        std::vector<Json> posted;
        integration->Manager()->OnEventPosted.Add(
            Unowned([&posted](const std::string& json) { posted.push_back(Json::parse(json)); }));
        *uploads = 0;

        for (const char* screen : {"CharacterScreen", "BoardScreen", "BoardScreen", "StoreScreen",
                                   "NotEnoughCurrencyPopup", "UpgradeScreen"}) {
            UIScreenEvents::OnChangedScreen.Raise(screen);
        }
        // At most three screens are given, oldest first. With false the list ends at the current
        // screen, UpgradeScreen; with true it leaves that one out and reaches back to BoardScreen
        // instead. The purchase below reports the second form.
        EXPECT_EQ(integration->GetMenusBeforeString(false), "StoreScreen,NotEnoughCurrencyPopup,UpgradeScreen");
        EXPECT_EQ(integration->GetMenusBeforeString(true), "BoardScreen,StoreScreen,NotEnoughCurrencyPopup");

        PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs args;
        args.PurchaseId = 77;
        args.ItemTitleId = "hoverboard";
        args.ItemType = ItemType::Hoverboards;
        args.ItemSource = ObtainableItemSource::IngameCurrencyPurchase;
        args.InGameCurrencyType = InGameCurrencyType::Coins;
        args.Price = 300;
        args.CurrencyBalanceAfter = 700;
        // Two instances were bought at once, so one purchase event and two item_added events are
        // expected.
        args.InstanceIds = std::vector<std::int64_t>{11, 12};
        PurchaseHandler& purchases = PurchaseHandler::Instance();
        purchases.OnIngameCurrencyPurchaseCompleted.Raise(&purchases, args);
        ASSERT_EQ(posted.size(), 3U);
        EXPECT_EQ(posted[0]["name"], "ingame_currency_purchase");
        const Json& purchase = posted[0]["event"];
        EXPECT_EQ(purchase["menus_before"], "BoardScreen,StoreScreen,NotEnoughCurrencyPopup");
        EXPECT_TRUE(purchase["game_no"].is_null()) << "bought in the menu";
        EXPECT_EQ(purchase["currency_type"], "coins");
        // The price of 300 is spent, so it is reported as a negative change.
        EXPECT_EQ(purchase["currency_delta"], -300);
        for (const auto& [index, instance] : {std::pair{1, 11}, std::pair{2, 12}}) {
            EXPECT_EQ(posted[index]["name"], "item_added");
            const Json& added = posted[index]["event"];
            EXPECT_EQ(added["instance_id"], instance);
            // The purchase's id ties each added item to the purchase that brought it.
            EXPECT_EQ(added["source_id"], 77);
            EXPECT_EQ(added["item_balance_after"], 1);
            EXPECT_EQ(added["item_delta"], 1);
        }

        // Reaching the front screen after a purchase starts one upload. The second visit below has
        // no new purchase behind it and must start none.
        UIScreenEvents::OnChangedScreen.Raise("FrontScreen");
        ASSERT_TRUE(scene.RunUntil(settled));
        EXPECT_EQ(*uploads, 1);
        UIScreenEvents::OnChangedScreen.Raise("StoreScreen");
        UIScreenEvents::OnChangedScreen.Raise("FrontScreen");
        ASSERT_TRUE(scene.RunUntil(settled));
        EXPECT_EQ(*uploads, 1) << "no purchase since";
        EXPECT_EQ(console.CountOf("[QUEX Analytics]"), 0);
    });
}

TEST(AnalyticsIntegration, GivesACompletedMissionTheSkipThatCompletedIt) {
    InFreshProcess([] {
        AnalyticsGame analytics(SAMPLED_KEY);
        analytics.Listen();
        // The skip names mission index 1, counted from zero. The events count from one, hence
        // skipmission2 and mission_index 2.
        MissionsManager::Instance().OnMissionSkipped.Raise(true, 1);
        MissionsManager::onMissionComplete.Raise("done", 1);
        MissionsManager::onMissionComplete.Raise("done", 2);
        EXPECT_EQ(analytics.TakeNames(), (Names{"item_added", "mission_completed", "mission_completed"}));
        // Counts from the end: skip, the mission it completed, then the other mission.
        const Json& skip = analytics.taken[analytics.taken.size() - 3]["event"];
        EXPECT_EQ(skip["item_id"], "skipmission2");
        EXPECT_EQ(analytics.taken[analytics.taken.size() - 2]["event"]["source_id"], skip["instance_id"]);
        EXPECT_EQ(analytics.taken[analytics.taken.size() - 2]["event"]["mission_index"], 2);
        // The skip was for index 1, so the completion of index 2 has no source and gets -1.
        EXPECT_EQ(analytics.taken.back()["event"]["source_id"], -1);
    });
}

TEST(AnalyticsIntegration, KeepsAFailingReportFromTheGameThatRaisedIt) {
    InFreshProcess([] {
        AnalyticsGame analytics(SAMPLED_KEY);
        analytics.Listen();
        const auto unknown = static_cast<CharacterId>(9999);  // A character of a newer build's event.
        // The handler fails on an id it doesn't know, but the exception is caught and logged under
        // the handler's name instead of reaching whoever raised the event.
        EXPECT_NO_THROW(CharacterNameEventManager::OnCharacterSkippedWithVideo.Raise(unknown));
        EXPECT_NO_THROW(CharacterNameEventManager::OnCharacterSkippedWithKeys.Raise(unknown, 5));
        EXPECT_EQ(analytics.console.CountOf("Exception in CharacterNameEventManager_OnCharacterSkippedWithVideo"), 1);
        EXPECT_EQ(analytics.console.CountOf("Exception in CharacterNameEventManager_OnCharacterSkippedWithKeys"), 1);
        // Raised after both failures to show that later events are still reported.
        MissionsManager::onMissionComplete.Raise("done", 0);
        // A purchase posted before the failure stands; the failure doesn't take it back.
        EXPECT_EQ(analytics.TakeNames(), (Names{"ingame_currency_purchase", "mission_completed"}));
    });
}

TEST(AnalyticsIntegration, ReportsOfferWallCreditsByTheOffersThatWerePending) {
    // If the pending rewards add up to the credit, as 30 + 20 = 50, each is reported with its own
    // offer id. With 30 pending and 40 credited they can't be matched, so the whole 40 goes into
    // one event with source -1. A credit of 0 reports nothing.
    const struct {
        std::vector<std::pair<const char*, std::int64_t>> pending;
        int credited;
        std::vector<std::pair<int, std::int64_t>> reported;  ///< Delta and source id.
    } cases[] = {
        {{{"30", 5}, {"20", 6}}, 50, {{30, 5}, {20, 6}}},
        {{{"30", 5}}, 40, {{40, -1}}},
        {{}, 0, {}},
    };
    for (const auto& [pending, credited, reported] : cases) {
        InFreshProcess([&] {
            AnalyticsGame analytics(SAMPLED_KEY);
            analytics.Listen();
            for (const auto& [reward, offer] : pending) {
                QuexAnalyticsSave::QuexAnalyticsAddPendingOfferReward(reward, offer);
            }
            OfferWallManager::instance().onPendingRewardsReceived.Raise(credited);
            // Called to move the events into taken; the names are not needed.
            analytics.TakeNames();
            std::vector<std::pair<int, std::int64_t>> seen;
            for (const Json& event : analytics.taken) {
                if (event["name"] == "item_added") {
                    seen.emplace_back(event["event"]["item_delta"], event["event"]["source_id"]);
                }
            }
            EXPECT_EQ(seen, reported) << credited;
            // The pending list is cleared whether or not the sums matched, so old offers can't be
            // matched with a later credit.
            EXPECT_TRUE(QuexAnalyticsSave::QuexAnalyticsGetPendingOfferRewards().empty());
        });
    }
}

TEST(AnalyticsIntegration, NamesTheClientAndTheDeviceAsTheServiceReadsThem) {
    // Each part of the version is padded to two digits and a missing third part becomes 00, so 2.1
    // turns into 02.01.00.
    const struct {
        const char* version;
        const char* agent;
    } agents[] = {
        {"1.69.0", "zemlintrek/01.69.00"}, {"12.3.45", "zemlintrek/12.03.45"}, {"2.1", "zemlintrek/02.01.00"}};
    for (const auto& [version, agent] : agents) {
        EXPECT_EQ(AnalyticsIntegration::GetUserAgentString("zemlintrek", version), agent);
    }
    // Names are put in lower case and lose the trademark sign, spaces, brackets and other
    // punctuation. A name made of nothing else ends up empty.
    const struct {
        const char* name;
        const char* trimmed;
    } gpus[] = {{"Adreno (TM) 530", "adreno530"}, {"Mali-G72 MP3", "malig72mp3"}, {"(tm) ++ --", ""}};
    for (const auto& [name, trimmed] : gpus) {
        EXPECT_EQ(DeviceInfoEvent::TrimmedGpuName(name), trimmed);
    }
    // Worked with an independent SHA-256 over the UTF-16 little-endian bytes.
    EXPECT_EQ(BaseSessionEvent::HashDeviceIdentifier("0123456789abcdef0123456789abcdef"),
              "9WRotfJu580BtYBs78cBCvcSmN2T2sbn/GFLDvXUxNU=");
    // Letters outside ASCII show that the text is converted to UTF-16 and not merely widened byte
    // by byte, which would give another hash.
    EXPECT_EQ(BaseSessionEvent::HashDeviceIdentifier("Ünï"), "4LPr1EWFP9YeI9WfEFY8STRaet/BuvYjCE8OujBTQmo=");
    EXPECT_EQ(BaseSessionEvent::HashDeviceIdentifier(""), "");
}

}  // namespace
}  // namespace zemlin

/*
 * Plays simulated runs frame by frame and checks what the analytics say about them: the run's
 * closing report, its average frame rate and the boosts used in it. A shared fixture starts the
 * listeners, brings the game to its first menu and throws away the calls made so far. The tests
 * then raise the game's own signals between stretches of play, and read the outcome from the
 * report callback or from the recorded Flurry calls. Signal order carries meaning, since a run
 * that reaches the menu without a standing end counts as aborted.
 */
#include <gtest/gtest.h>

#include "../../run/states/GameScene.h"
#include "../FlurryCalls.h"
#include "analytics/Flurry.h"
#include "analytics/health/InRunAverageFPSCounter.h"
#include "analytics/health/InRunLogging.h"
#include "analytics/publisher/RunTracker.h"
#include "analytics/publisher/Tracker.h"
#include "engine/app/Frame.h"
#include "engine/runtime/time/RealClock.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/revive/Revive.h"
#include "run/stats/GameStats.h"
#include "support/FreshProcess.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

/// A game in the menu after start-up, whose runs are followed, and whose reports are heard.
struct FollowedGame {
    // The scene and the call recorder are members, so both exist before this body starts the
    // Flurry session. The menu signal comes after the listeners are set up, so that they have seen
    // the first menu, and the final Take() drops the start-up calls that tests would otherwise
    // find among their own.
    FollowedGame() {
        Flurry::StartSession("KEY");
        Analytics::RunTracker::Initialize();
        InRunLogging::Init();
        counter = game.scene.Add<InRunAverageFPSCounter>();
        counter->Initialize();
        revive = game.scene.Add<Revive>();
        Game::OnMenuScreenShown.Raise();
        calls.Take();
    }

    // Rounds to whole frames, so the time played can differ a little from the time asked for: 7.34
    // s is 440.4 frames, played as 440, or 7.333 s.
    void Play(double seconds) { game.scene.Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND))); }

    /// The report of the last run, as the publisher's log would get it, or null if none came.
    std::optional<Analytics::Event> Report() {
        // The callbacks run on a later frame, so they share ownership of the list instead of
        // pointing at a local variable.
        auto reports = MakeShared<std::vector<Analytics::Event>>();
        Analytics::RunTracker::LogRunEndedData(
            Unowned([reports](const Analytics::Event& event) { reports->push_back(event); }));
        // Asked for a second time on purpose, to show that two requests before the next frame
        // yield one report at most.
        Analytics::RunTracker::LogRunEndedData(
            Unowned([reports](const Analytics::Event& event) { reports->push_back(event); }));
        EXPECT_TRUE(reports->empty()) << "before the next frame";
        game.scene.Step();
        EXPECT_LE(reports->size(), 1U) << "a request while one is pending is ignored";
        return reports->empty() ? std::nullopt : std::optional(reports->front());
    }

    GameScene game;
    FlurryCalls calls;
    Ref<InRunAverageFPSCounter> counter;
    Ref<Revive> revive;
};

TEST(RunTracker, ReportsTheRevivesBoxesAndBoardsOfARunThatEnded) {
    InFreshProcess([] {
        FollowedGame followed;
        const Ref<Hoverboard> board = followed.game.scene.Add<Hoverboard>();
        GameStats& stats = GameStats::Instance();
        followed.game.StartRunning();
        followed.Play(5);
        // Of the three triggers up to the jetpack, only this one makes up the hovb_count of 1: the
        // next board is marked as a mystery reward, and a jetpack is no board.
        stats.PowerupTriggered.Raise(UpgradeType::hoverboard);
        board->SetIsARewardFromMysteryPowerup(true);
        stats.PowerupTriggered.Raise(UpgradeType::hoverboard);
        board->SetIsARewardFromMysteryPowerup(false);
        stats.PowerupTriggered.Raise(UpgradeType::jetpack);
        followed.Play(7.34);
        // Comes after 300 + 440 frames, or 12.33 s, which gives the len_save of 12.3. The second
        // revive raises save_count but leaves len_save alone.
        followed.revive->OnRevive.Raise();
        followed.Play(8);
        // At 740 + 480 = 1220 frames, or 20.33 s, this is the first box, hence an MB1_sec of 20.3.
        // Super and plain boxes both count towards MB_cnt.
        stats.OnSuperMysteryBoxPickup.Raise();
        stats.OnMysteryBoxPickup.Raise();
        followed.game.game->TriggerPause(true);
        followed.Play(30);
        followed.game.game->TriggerPause(false);
        // 19.66 s is played as 1180 frames, which brings the run to 2400. The last 10 s make it
        // 3000 frames, the len_sec of 50; the 30 s spent paused are not in it.
        followed.Play(19.66);
        followed.revive->OnRevive.Raise();
        followed.Play(10);
        Game::OnRunEnded.Raise(false);
        Game::OnMenuScreenShown.Raise();
        followed.Play(3);  // The menu's time is no run's.

        const std::optional<Analytics::Event> report = followed.Report();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->name, "run_ended");
        const std::vector<ValueMap::Entry> expected = {
            {"len_sec", 50.0}, {"save_count", 2}, {"len_save", 12.3}, {"multiply", 1},  {"hovb_count", 1},
            {"aborted", 0},    {"MB_cnt", 2},     {"MB1_sec", 20.3},  {"d_let_cnt", 0}, {"c_let_cnt", 0},
        };
        // Comparing as vectors checks the order of the entries as well as their values.
        EXPECT_EQ(std::vector<ValueMap::Entry>(report->parameters.begin(), report->parameters.end()), expected);
        const std::vector<Sent> sent = followed.calls.Take();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(),
                  (Sent{"logEventWithParams", "run_ended",
                        R"({"len_sec":"50","save_count":"2","len_save":"12.3","multiply":"1","hovb_count":"1",)"
                        R"("aborted":"0","MB_cnt":"2","MB1_sec":"20.3","d_let_cnt":"0","c_let_cnt":"0"})"}));
    });
}

TEST(RunTracker, CallsARunLeftWithoutEndingAborted) {
    InFreshProcess([] {
        FollowedGame followed;
        followed.game.StartRunning();
        followed.Play(4);
        Game::OnRunEnded.Raise(false);
        followed.revive->OnRevive.Raise();  // The run goes on, so it has not ended after all.
        followed.Play(2);
        Game::OnMenuScreenShown.Raise();

        const std::optional<Analytics::Event> report = followed.Report();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->parameters["aborted"].AsInt(), 1);
        EXPECT_EQ(report->parameters["save_count"].AsInt(), 1);
        // No box was picked up, and -1 says so; 0 would read as a box at the very start.
        EXPECT_EQ(report->parameters["MB1_sec"].AsDouble(), -1);
        EXPECT_EQ(report->parameters["len_sec"].AsDouble(), 6);
    });
}

TEST(RunTracker, ReportsNoRevivesAsAbsent) {
    InFreshProcess([] {
        FollowedGame followed;
        followed.game.StartRunning();
        followed.Play(1);
        Game::OnRunEnded.Raise(false);
        Game::OnMenuScreenShown.Raise();
        const std::optional<Analytics::Event> report = followed.Report();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->parameters["save_count"].AsInt(), 0);
        // The key must stay in the report with a null value, not be left out.
        EXPECT_TRUE(report->parameters.Contains("len_save"));
        EXPECT_TRUE(report->parameters["len_save"].IsNull());
        EXPECT_NE(followed.calls.Take().back().parameters.find(R"("len_save":"")"), std::string::npos)
            << "sent as the empty text";
    });
}

TEST(InRunAverageFPSCounter, AveragesTheFramesOfTheRunWithoutItsPauses) {
    InFreshProcess([] {
        FollowedGame followed;
        followed.game.StartRunning();
        followed.Play(30.1);
        followed.game.game->TriggerPause(true);
        followed.Play(10);
        Frame::SetPaused(true);  // Away while the run stands paused: counted once.
        RealClock::Pass(100);
        Frame::SetPaused(false);
        followed.Play(20);
        followed.game.game->TriggerPause(false);
        followed.Play(20);
        Frame::SetPaused(true);  // Away during the run.
        RealClock::Pass(45);
        Frame::SetPaused(false);
        followed.Play(10.1);
        Game::OnMenuScreenShown.Raise();

        // Played outside the pause: 30.1 + 20 + 10.1 = 60.2 s, given as 61 whole seconds. Neither
        // the time spent paused nor the 100 s and 45 s away may show up here.
        EXPECT_EQ(InRunAverageFPSCounter::runLength(), 61);
        // Fits 3612 frames over those 61 seconds, which is 59.2.
        EXPECT_EQ(InRunAverageFPSCounter::runAverageFPS(), 59);
        std::vector<Sent> sent = followed.calls.Take();
        std::erase_if(sent, [](const Sent& call) { return call.name != "InRunAvgFPS"; });
        EXPECT_EQ(sent, (std::vector<Sent>{{"logEventWithParams", "InRunAvgFPS",
                                            R"({"FPS range 54 - 60":"GPU name OpenGL ES 3.0"})"}}));
    });
}

// The upper bound belongs to its range: 6 is still "0 - 6" and 7 opens "6 - 12". Averages above 60
// stay in the top range, as 144 shows.
TEST(InRunAverageFPSCounter, NamesTheRangeOfAnAverage) {
    const struct {
        int average;
        const char* range;
    } cases[] = {{1, "0 - 6"},    {6, "0 - 6"},    {7, "6 - 12"},   {49, "48 - 54"},
                 {54, "48 - 54"}, {55, "54 - 60"}, {144, "54 - 60"}};
    for (const auto& [average, range] : cases) {
        EXPECT_EQ(InRunAverageFPSCounter::RoundUpToTargetValue(average), range) << average;
    }
}

TEST(InRunLogging, ReportsTheBoostTiersOfEachRunButNotTheFirstMenu) {
    InFreshProcess([] {
        FollowedGame followed;
        const auto boosts = [&followed] {
            std::vector<Sent> sent = followed.calls.Take();
            std::erase_if(sent, [](const Sent& call) { return call.name != "Powerups used in run"; });
            return sent;
        };
        EXPECT_TRUE(boosts().empty()) << "after the first menu";

        followed.game.StartRunning();
        SlideinPowerupHelper::OnHeadstartActivated.Raise(1);
        // The report gives 2, not the sum of 3: the signal carries a tier, and tiers are not added
        // up.
        SlideinPowerupHelper::OnHeadstartActivated.Raise(2);
        Game::OnMenuScreenShown.Raise();
        EXPECT_EQ(boosts(), (std::vector<Sent>{{"logEventWithParams", "Powerups used in run",
                                                R"({"Headstart":"2","Scoreboost":"0"})"}}));

        // A second run shows that the tiers start from 0 again, as Headstart no longer says 2.
        followed.game.StartRunning();
        SlideinPowerupHelper::OnScoreBoostActivated.Raise(3);
        Game::OnMenuScreenShown.Raise();
        EXPECT_EQ(boosts(), (std::vector<Sent>{{"logEventWithParams", "Powerups used in run",
                                                R"({"Headstart":"0","Scoreboost":"3"})"}}));
    });
}

}  // namespace
}  // namespace zemlin

/*
 * Drives the run's state machine by firing triggers directly, and checks where each one leads,
 * which states count as in game and what a critical hit does. PATHS is indexed by state id and
 * holds the triggers that reach that state from the menu, so a test must be in the menu before it
 * replays a path. WAYS holds the expected moves, and ReturnToMenu brings the machine back between
 * cases. The machine is one shared instance, so the tests run their bodies through InFreshProcess.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "run/states/GameScene.h"
#include "run/states/HeadstartState.h"
#include "run/states/JetpackState.h"
#include "run/states/PogostickState.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

/// The triggers that lead from the menu to each state.
const std::vector<int> PATHS[] = {
    {},
    {Machine::EnterPlayTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::HeadstartTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::JetpackTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::PogostickTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::ReturnToCheckpointTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::DieWhenGroundedTriggerId},
    {Machine::EnterPlayTriggerId, Machine::RunningTriggerId, Machine::DieWhenGroundedTriggerId,
     Machine::DeathTriggerId},
};

/// Every (from, trigger) pair that moves the machine, and where to. Any pair not listed leaves it where it is.
const std::map<std::pair<int, int>, int> WAYS = {
    {{0, 101}, 1}, {{1, 100}, 0}, {{1, 102}, 2}, {{2, 103}, 3}, {{3, 102}, 2}, {{3, 100}, 0}, {{2, 104}, 4},
    {{4, 102}, 2}, {{4, 100}, 0}, {{2, 105}, 5}, {{5, 102}, 2}, {{5, 100}, 0}, {{2, 106}, 6}, {{6, 102}, 2},
    {{6, 100}, 0}, {{2, 100}, 0}, {{2, 107}, 7}, {{7, 108}, 8}, {{8, 102}, 2}, {{8, 100}, 0},
};

/// Back to the menu from anywhere, the way a run would go.
void ReturnToMenu() {
    // This state has no way to the menu, only 108 on to the death state, so it needs one more
    // trigger first. From the menu itself, trigger 100 changes nothing, so calling this there is
    // harmless.
    if (GameScene::StateId() == Machine::DieWhenGroundedStateId) {
        GameScene::Fire(Machine::DeathTriggerId);
    }
    GameScene::Fire(Machine::MenuTriggerId);
}

// Tries 9 states against 9 triggers, 81 pairs: the 20 in WAYS must move the machine and the other
// 61 must leave it where it was.
TEST(GameStateMachine, MovesOnlyAlongItsTwentyTransitions) {
    for (int from = 0; from < 9; ++from) {
        InFreshProcess([from] {
            GameScene run;
            for (int trigger = 100; trigger <= 108; ++trigger) {
                // The last round ended in the menu, so the path is walked again for each trigger.
                for (const int step : PATHS[from]) {
                    GameScene::Fire(step);
                }
                // A wrong start would make the check below meaningless, so this leaves the lambda
                // at once.
                ASSERT_EQ(GameScene::StateId(), from);
                GameScene::Fire(trigger);
                // From 2 on 103 the map gives 3; from 0 on 100 it has no entry, so 0 is expected
                // again.
                const auto way = WAYS.find({from, trigger});
                EXPECT_EQ(GameScene::StateId(), way == WAYS.end() ? from : way->second)
                    << "from " << from << " on " << trigger;
                ReturnToMenu();
                ASSERT_EQ(GameScene::StateId(), Machine::MenuStateId);
            }
        });
    }
}

TEST(GameStateMachine, NamesItsStatesAndCountsOnlyThePlayingOnesAsInGame) {
    InFreshProcess([] {
        GameScene run;
        const struct {
            int id;
            bool inGame;
        } states[] = {{0, false}, {1, false}, {2, true},  {3, true}, {4, true},
                      {5, true},  {6, true},  {7, false}, {8, false}};
        for (const auto& [id, inGame] : states) {
            for (const int step : PATHS[id]) {
                GameScene::Fire(step);
            }
            EXPECT_EQ(Machine::IsInGame(), inGame) << id;
            ReturnToMenu();
        }
        // The menu is current by now, so these lookups show that a state can be fetched by id and
        // type without being active.
        EXPECT_TRUE(GameScene::Machine().GetState<HeadstartState>(Machine::HeadstartStateId));
        EXPECT_TRUE(GameScene::Machine().GetState<FlyingState>(Machine::JetpackStateId));
        EXPECT_TRUE(GameScene::Machine().GetState<PogostickState>(Machine::PogostickStateId));
    });
}

TEST(GameStateMachine, EntersTheMenuOnceAndEndsARunBeforeShowingIt) {
    InFreshProcess([] {
        // Set up before the GameScene, whose constructor already brings up the first menu; a later
        // recorder would miss it.
        TestScene recorder;
        auto ended = recorder.Record(Game::OnGameEnded);
        auto shown = recorder.Record(Game::OnMenuScreenShown);
        GameScene run;
        GameStateMachine::Initialize();
        EXPECT_EQ(shown.Count(), 1) << "a second start changes nothing";
        EXPECT_EQ(ended.Count(), 0) << "the first menu ends no run";

        // Counts can't show which event came first, so both listeners append to one list. They are
        // added after the first menu, which therefore leaves no 'M' in it.
        std::vector<char> order;
        Game::OnGameEnded.Add(Unowned([&order] { order.push_back('E'); }));
        Game::OnMenuScreenShown.Add(Unowned([&order] { order.push_back('M'); }));
        run.StartRunning();
        ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId);
        run.game->StartTopMenu();
        EXPECT_EQ(order, (std::vector<char>{'E', 'M'}));
        EXPECT_FALSE(run.game->IsInGame.Value());
        EXPECT_TRUE(run.game->IsInTopMenu.Value());
    });
}

TEST(MenuState, OnlyThePlayButtonStartsARunWhichIsOnTheTutorialTrackUntilTheTutorialIsDone) {
    InFreshProcess([] {
        GameScene run;
        // GameScene marks the tutorial as done, so this has to be undone before the run starts.
        OnboardingSave::SetIsTutorialCompleted(false);
        run.scene.Step(10);
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId) << "nothing starts by itself";
        run.TapTheScreen();
        // TapTheScreen lifts the finger after its own step, so the lift is only seen in these
        // frames.
        run.scene.Step(2);
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId) << "a tap beside the play button starts nothing";

        run.StartRunning();  // As the front screen's play button does.
        run.scene.Step(2);

        EXPECT_EQ(GameScene::StateId(), Machine::RunningStateId);
        EXPECT_FALSE(OnboardingSave::isTutorialCompleted()) << "only the tutorial's last lesson completes it";
        EXPECT_TRUE(run.game->IsRunningOnTutorialTrack);
    });
}

TEST(GameStateMachine, OnlyTheRunningStateDiesOfACriticalHit) {
    // The headstart, jetpack, pogostick and return-to-checkpoint states, by their index in PATHS.
    for (const int state : {3, 4, 5, 6}) {
        InFreshProcess([state] {
            GameScene run;
            for (const int step : PATHS[state]) {
                GameScene::Fire(step);
            }
            GameStateMachine::HandleCriticalHit();
            EXPECT_EQ(GameScene::StateId(), state);
            EXPECT_FALSE(run.game->isDead);
        });
    }
    // The counterpart to the loop, which would also pass if a critical hit did nothing anywhere.
    // The tutorial must be done here, since a death during it leads to the checkpoint state
    // instead.
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        GameStateMachine::HandleCriticalHit();
        EXPECT_EQ(GameScene::StateId(), Machine::DieWhenGroundedStateId);
    });
}

}  // namespace
}  // namespace zemlin

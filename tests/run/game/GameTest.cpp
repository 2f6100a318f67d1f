/*
 * Drives the run controller through a GameScene and checks what comes out: speeds, clocks, the
 * current state of the machine, the statistics and the raised events. Each test starts a run or
 * stays in the menu, calls the controller directly, lets scene time pass by seconds or single
 * frames, and then reads the result. Events are recorded from before the call that should raise
 * them, since a recorder sees only what follows. The statistics, the state machine and several
 * events are reached statically, which is why the test bodies run through InFreshProcess, and
 * tables that change such state do so once per row.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "run/input/InputManager.h"
#include "run/states/GameScene.h"
#include "run/stats/GameStats.h"
#include "support/FreshProcess.h"
#include "ui/screens/pause/PauseScreen.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

// The configured range is 110 to 220 over 200 s, so 50 s give 110 + 50 / 200 × 110 = 137.5. The
// rows at 199, 200 and 1000 pin the end of the ramp: 219.45 just before it, then 220 with no
// overshoot.
TEST(Game, RampsTheSpeedLinearlyAndHoldsItsTopAfterTheRamp) {
    InFreshProcess([] {
        GameScene run;
        const struct {
            float time;
            float speed;
        } ramp[] = {{0, 110}, {50, 137.5f}, {100, 165}, {199, 219.45f}, {200, 220}, {1000, 220}};
        for (const auto& [time, speed] : ramp) {
            EXPECT_NEAR(run.game->GetSpeedAtTime(time), speed, 1e-3f) << time;
        }
        // The duration is always the configured one, whatever range is ramped across.
        run.game->speed.rampUpDuration = 100;
        // Half of the 100 s just set have passed, so the result is halfway from 200 to 300. Had
        // the 1 in the SpeedInfo been used as the duration, the ramp would be over and the answer
        // 300.
        EXPECT_NEAR(run.game->Speed(50, SpeedInfo{200, 300, 1}), 250, 1e-3f);
    });
}

// Each row but the first breaks exactly one condition, so a clock that runs by mistake points at
// the condition that was ignored.
TEST(Game, TheRampClockRunsOnlyInARunOffTheTutorialAndUnlocked) {
    const struct {
        const char* situation;
        bool tutorialCompleted;
        bool inMenu;
        bool locked;
        bool ramps;
    } cases[] = {
        {"a run", true, false, false, true},
        {"the menu", true, true, false, false},
        {"the tutorial track", false, false, false, false},
        {"a locked speed", true, false, true, false},
    };
    for (const auto& [situation, tutorialCompleted, inMenu, locked, ramps] : cases) {
        InFreshProcess([&] {
            GameScene run;
            OnboardingSave::SetIsTutorialCompleted(tutorialCompleted);
            if (!inMenu) {
                run.StartRunning();
                // A failed assertion returns from this lambda only, so the remaining rows still
                // get their turn.
                ASSERT_EQ(GameScene::StateId(), Machine::RunningStateId) << situation;
            }
            if (locked) {
                run.game->LockGameSpeedTo(110);
            }
            // The clock is compared with its own earlier reading, because starting the run may
            // already have moved it by a frame or so.
            const float clockBefore = run.game->OffsetGameStartTime();
            run.scene.Run(10s);
            const float clockGained = run.game->OffsetGameStartTime() - clockBefore;
            if (ramps) {
                EXPECT_NEAR(clockGained, 10, 0.05f) << situation;
                // 110 + 10 s / 200 s × 110.
                EXPECT_NEAR(run.game->CurrentLevelSpeed(), 115.5f, 0.1f) << situation;
                // A frame behind at most, since the frame calls the controller and the states in no fixed order.
                EXPECT_NEAR(run.game->CurrentSpeed(), run.game->CurrentLevelSpeed(), 0.01f)
                    << "running takes the level speed";
            } else {
                EXPECT_NEAR(clockGained, 0, 1e-3f) << situation;
                EXPECT_EQ(run.game->CurrentLevelSpeed(), 110) << situation;
            }
        });
    }
}

TEST(Game, CountsDownThePowerUpTimersEveryFrameAlsoInTheMenu) {
    InFreshProcess([] {
        GameScene run;
        // The power-up is triggered through the statistics and no run is started, so the countdown
        // cannot depend on the running state. The tolerance of 0.02 s leaves room for one frame of
        // 1/60 s.
        const Shared<ActivePowerup> magnet = GameStats::Instance().TriggerPowerup(UpgradeType::coinmagnet, false);
        const float before = magnet->timeLeft;
        ASSERT_EQ(GameScene::StateId(), Machine::MenuStateId);
        run.scene.Run(1s);
        EXPECT_NEAR(before - magnet->timeLeft, 1, 0.02f);
    });
}

// The first row shows that a board takes precedence and the runner stays alive in the running
// state. The second shows that a crash on the tutorial is not a death either: the power-ups keep
// counting. Only the third row sets isDead and pauses them.
TEST(Game, ACrashIsTakenByABoardReturnsToACheckpointOnTheTutorialOrEndsTheRun) {
    const struct {
        const char* situation;
        bool boardActive;
        bool tutorialCompleted;
        int state;
        bool dead;
    } cases[] = {
        {"a board", true, true, Machine::RunningStateId, false},
        {"the tutorial", false, false, Machine::ReturnToCheckpointStateId, false},
        {"a plain run", false, true, Machine::DieWhenGroundedStateId, true},
    };
    for (const auto& [situation, boardActive, tutorialCompleted, state, dead] : cases) {
        InFreshProcess([&] {
            GameScene run;
            // The board exists in every row, but only the first hands it to the modifiers. Its
            // stop signal can therefore be read in all rows and must stay unset where the board
            // was not in use.
            const Ref<Hoverboard> board = run.scene.Add<Hoverboard>();
            OnboardingSave::SetIsTutorialCompleted(tutorialCompleted);
            run.StartRunning();
            if (boardActive) {
                run.game->Modifiers().Add(board);
            }
            auto died = run.scene.Record(Game::OnPlayerDied);
            auto ended = run.scene.Record(Game::OnRunEnded);

            run.game->Die();

            EXPECT_EQ(GameScene::StateId(), state) << situation;
            EXPECT_EQ(run.game->isDead, dead) << situation;
            EXPECT_EQ(GameStats::Instance().IsPausedPowerups(), dead) << situation;
            // Both events are raised once for each kind of crash, even one that the board absorbs;
            // listeners tell the cases apart by the first argument. The counts are asserted
            // because the lines below index the first raise.
            ASSERT_EQ(died.Count(), 1) << situation;
            ASSERT_EQ(ended.Count(), 1) << situation;
            EXPECT_EQ(std::get<0>(died.Raises()[0]), boardActive) << situation;
            EXPECT_EQ(std::get<0>(ended.Raises()[0]), boardActive) << situation;
            EXPECT_EQ(board->stop == CharacterModifier::StopSignal::STOP, boardActive) << situation;
        });
    }
}

TEST(Game, ACrashDuringTheSlowDownAfterASpeedBoardLeavesTheNextRunsAtTheConfiguredSpeed) {
    InFreshProcess([] {
        GameScene run;
        // The numbers differ from the configured 110 and 220, so the checks can tell which
        // SpeedInfo is in force. It has to be set before ActivateHighSpeed, which makes it the
        // current one.
        run.game->hotrodSpeedInfo = {140, 250, 200};
        run.StartRunning();
        run.game->ActivateHighSpeed(SpeedBoostType::Normal);
        run.scene.Run(1s);
        EXPECT_EQ(run.game->currentSpeedInfo.min, 140);
        EXPECT_EQ(run.camera->FieldOfView(), 73);

        run.game->DeactivateHighSpeed();
        // Five frames are about 0.08 s, enough to begin the slow-down but not to finish it. The
        // assertion below makes sure that the crash really lands in the middle, as the test would
        // otherwise prove nothing.
        run.scene.Step(5);
        ASSERT_GT(run.game->currentSpeedInfo.min, 110) << "the slow-down is under way";
        run.game->Die();
        // A second is left for anything still running from the slow-down to write to the speed or
        // the camera. The values must be the configured ones after that, not just at the moment of
        // the crash.
        run.scene.Run(1s);

        EXPECT_EQ(run.game->currentSpeedInfo.min, 110);
        EXPECT_EQ(run.game->currentSpeedInfo.max, 220);
        EXPECT_EQ(run.camera->FieldOfView(), 68);
    });
}

TEST(Game, ASpeedBoardEndingInTheMenuSnapsBackAtOnce) {
    InFreshProcess([] {
        GameScene run;
        // The High boost reads highSpeedInfo where the Normal one reads hotrodSpeedInfo, and it
        // widens the view to 78 instead of 73.
        run.game->highSpeedInfo = {170, 280, 200};
        run.StartRunning();
        run.game->ActivateHighSpeed(SpeedBoostType::High);
        run.scene.Run(1s);
        EXPECT_EQ(run.game->currentSpeedInfo.max, 280);
        EXPECT_EQ(run.camera->FieldOfView(), 78);
        // The order matters: the menu is entered with the board still active, so the deactivation
        // finds no run to slow down in. A single frame then has to restore both the range and the
        // field of view.
        run.game->StartTopMenu();
        run.game->DeactivateHighSpeed();
        run.scene.Step();
        EXPECT_EQ(run.game->currentSpeedInfo.min, 110);
        EXPECT_EQ(run.game->currentSpeedInfo.max, 220);
        EXPECT_EQ(run.camera->FieldOfView(), 68);
    });
}

// A metre is 8 units of z. 12 / 8 = 1.5 and 20 / 8 = 2.5 both give 2, while 28 / 8 = 3.5 gives 4;
// rounding halves up would make the second one 3. The 0 after 28 shows that the count follows the
// position back down.
TEST(Game, CountsMetresFromTheRunnersGameZRoundingHalvesToEven) {
    InFreshProcess([] {
        GameScene run;
        const struct {
            float z;
            float metres;
        } cases[] = {{12, 2}, {20, 2}, {28, 4}, {0, 0}, {803, 100}};
        for (const auto& [z, metres] : cases) {
            run.character->SetGamePosition({0, 0, z});
            run.game->UpdateMeters();
            EXPECT_EQ(GameStats::Instance().MetersInCurrentGame(), metres) << z;
        }
    });
}

TEST(Game, ReviveRunsOnWithTheGameClockAndANewRunClock) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.scene.Run(2s);
        run.game->Die();
        // Dying passes through DieWhenGrounded first, so the test waits for the death state before
        // it revives.
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::DeathStateId; }, 1s));
        std::vector<std::string> order;
        // The handlers are added after the first run has started, so only the revival can fill the
        // list. They hold a reference to the local vector, which has to outlive every raise.
        Game::OnGameRevived.Add(Unowned([&order] { order.push_back("revived"); }));
        Game::OnRunStarted.Add(Unowned([&order](bool revived, bool withAds, bool, bool) {
            order.push_back(revived && withAds ? "run started again" : "run started?");
        }));

        run.game->Revive(true, true, false);

        EXPECT_EQ(GameScene::StateId(), Machine::RunningStateId);
        EXPECT_FALSE(run.game->isDead);
        // The run clock starts again at 0, while the game clock keeps the 2 s from before the
        // crash.
        EXPECT_EQ(run.game->ElapsedRunDuration(), 0);
        EXPECT_GT(run.game->ElapsedGameDuration(), 2);
        EXPECT_EQ(order, (std::vector<std::string>{"revived", "run started again"}));
    });
}

TEST(Game, ASkippedReviveEndsTheGameAfterATenthOfASecond) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Die();
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::DeathStateId; }, 1s));
        auto ended = run.scene.Record(Game::OnGameEnded);
        run.game->StartRoutine(run.game->SkipRevive());
        // Four frames are 0.067 s and eight are 0.133 s, so the two checks bracket the delay of
        // 0.1 s without depending on the exact frame.
        run.scene.Step(4);
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId);
        run.scene.Step(4);
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId);
        EXPECT_EQ(ended.Count(), 1);
    });
}

TEST(Game, ACrashedRunWaitsWhileThePauseScreenShows) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->Die();
        ASSERT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::DeathStateId; }, 1s));
        PauseScreen::pauseScreenIsShown = true;
        // The 5 s are longer than the 4 s allowed below for reaching the menu, so a wait that kept
        // counting behind the pause screen would have ended by the check.
        run.scene.Run(5s);
        EXPECT_EQ(GameScene::StateId(), Machine::DeathStateId);
        PauseScreen::pauseScreenIsShown = false;
        EXPECT_TRUE(run.scene.RunUntil([] { return GameScene::StateId() == Machine::MenuStateId; }, 4s));
    });
}

TEST(Game, AMegaHeadStartExtendsTheFlightTwiceAndNeverWhileDead) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        auto presses = run.scene.Record(run.game->OnTurboHeadstartInput);
        // The first press starts the flight at level 0, the next two raise it to 1 and 2, and the
        // fourth is still reported but stays at 2. A frame passes between presses so that each one
        // is taken on its own.
        for (int press = 0; press < 4; ++press) {
            run.game->Megaheadstart();
            run.scene.Step();
        }
        ASSERT_EQ(GameScene::StateId(), Machine::HeadstartStateId);
        ASSERT_EQ(presses.Count(), 4);
        const int levels[] = {0, 1, 2, 2};
        for (int press = 0; press < 4; ++press) {
            EXPECT_EQ(std::get<0>(presses.Raises()[press]), levels[press]) << press;
        }
        run.game->StartTopMenu();

        run.StartRunning();
        run.game->Die();
        run.game->Megaheadstart();
        // The recorder still holds the four presses of the first run, so an unchanged count means
        // that this press raised nothing.
        EXPECT_EQ(presses.Count(), 4) << "a dead runner takes no head start";
        EXPECT_EQ(GameScene::StateId(), Machine::DieWhenGroundedStateId);
    });
}

TEST(Game, DropsSwipesWhilePaused) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        // The pogo stick jump is used because a swipe down ends it, which makes a swipe that got
        // through visible as a change of state. The same swipe after the pause proves that it was
        // the pause that held it back.
        run.game->StartPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);
        InputManager& input = *InputManager::Instance();

        run.game->TriggerPause(true);
        input.SendInputEvent(InputEventArgs(InputType::SwipeDown));
        EXPECT_EQ(GameScene::StateId(), Machine::PogostickStateId) << "a swipe down while paused ends no jump";

        run.game->TriggerPause(false);
        input.SendInputEvent(InputEventArgs(InputType::SwipeDown));
        EXPECT_EQ(GameScene::StateId(), Machine::RunningStateId);
    });
}

}  // namespace
}  // namespace zemlin

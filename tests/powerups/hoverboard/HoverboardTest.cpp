/*
 * Drives the board power-up through whole rides and checks what it leaves on the runner, in the
 * inventory and in its events. A test builds a BoardYard, puts the board's routine in with
 * AddBoard and lets frames pass; the routine does its work inside those frames, so expectations
 * about mounting come after a step. The tests of abilities skip the routine and hand a bundle
 * straight to SetupAbilitiesAndVisuals. Inventory, onboarding, player save and statistics are
 * reached through statics that outlive a yard, so the bodies run inside InFreshProcess and the
 * yard is built in there.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "powerups/hoverboard/BoardYard.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

int Boards() {
    return InventorySave::GetAmount(UpgradeType::hoverboard);
}

TEST(Hoverboard, RidesThePlainBoardForItsTimeThenPowersDownOnTheGroundAndCoolsDown) {
    InFreshProcess([] {
        BoardYard yard;
        // The recorders are attached before AddBoard, so their counts cover the ride from its
        // first step.
        auto ended = yard.scene.Record(yard.board->OnEndHoverboard);
        auto ran = yard.scene.Record(yard.board->OnRun);
        auto jumped = yard.scene.Record(yard.board->OnJump);
        // The number used is compared with its value before the ride, so the test does not depend
        // on what the save starts with.
        const int used = OnboardingSave::numberOfHoverboardsUsed();

        yard.AddBoard();
        yard.Step();
        EXPECT_TRUE(yard.board->isActive);
        EXPECT_TRUE(yard.runner->ImmuneToCriticalHit);
        ASSERT_TRUE(yard.Mounted());
        EXPECT_EQ(yard.Mounted()->boardId(), BoardId::normal);
        // The yard starts with two boards and the first step of the routine pays one.
        EXPECT_EQ(Boards(), 1);
        EXPECT_EQ(OnboardingSave::numberOfHoverboardsUsed(), used + 1);
        // One frame has been counted off already.
        EXPECT_NEAR(yard.board->Powerup()->timeLeft, 30, 0.02f);
        ASSERT_EQ(yard.switches->size(), 1u);
        EXPECT_EQ(yard.switches->front().abilities, std::vector<BoardAbility>{BoardAbility::None});

        // With the frame stepped above, about 29.5 of the 30 seconds are gone here. The next
        // second carries the timer to about -0.5, so the ride must end between the two checks.
        yard.Run(29.5f);
        EXPECT_TRUE(yard.IsRiding());
        EXPECT_EQ(ended.Count(), 0);
        yard.Run(1);
        EXPECT_FALSE(yard.IsRiding());
        EXPECT_FALSE(yard.board->isActive);
        EXPECT_FALSE(yard.runner->ImmuneToCriticalHit);
        EXPECT_TRUE(yard.board->IsInCooldown());
        EXPECT_FALSE(yard.Mounted());
        EXPECT_EQ(ended.Count(), 1);
        // The runner is on flat ground when the time runs out, so the ending raises OnRun and not
        // OnJump. A crash gives the opposite pair, as the next test shows.
        EXPECT_EQ(ran.Count(), 1);
        EXPECT_EQ(jumped.Count(), 0);

        // The cooldown lasts until the timer is the crash delay and five seconds below zero.
        yard.Run(0.5f + 5 - 1);
        // The timer was near -0.5 when the ride ended; 4.5 s more bring it to about -5, still
        // above the limit of -5.5. The 1.5 s after that take it to about -6.5, past the limit.
        EXPECT_TRUE(yard.board->IsInCooldown());
        yard.Run(1.5f);
        EXPECT_FALSE(yard.board->IsInCooldown());
    });
}

TEST(Hoverboard, BreaksOnACrashHidesWhatIsAheadAndPutsTheRunnerBackOnItsFeet) {
    InFreshProcess([] {
        BoardYard yard;
        auto ended = yard.scene.Record(yard.board->OnEndHoverboard);
        auto jumped = yard.scene.Record(yard.board->OnJump);
        auto ran = yard.scene.Record(yard.board->OnRun);
        auto revived = yard.scene.Record(yard.runner->OnRevive);
        yard.AddBoard();
        yard.Run(1);
        ASSERT_TRUE(yard.IsRiding());
        ASSERT_TRUE(yard.board->isActive);

        // What the run controller does when it finds the board among the power-ups.
        yard.board->stop = CharacterModifier::StopSignal::STOP;
        // The signal and the removal of the timer both come before the step, so the routine finds
        // them together in the same frame.
        GameStats::Instance().RemoveHoverBoardPowerup();
        yard.Step();
        EXPECT_FALSE(yard.board->isActive);
        EXPECT_TRUE(yard.board->IsInCooldown());
        EXPECT_TRUE(yard.runner->HoverboardCrashParticleSystem->ActiveSelf());
        EXPECT_FALSE(yard.Mounted());
        EXPECT_EQ(ended.Count(), 1);
        // Breaking sends the runner into a jump, so OnJump is raised and OnRun is not. The revival
        // is not due yet: it comes half a second into the crash.
        EXPECT_EQ(jumped.Count(), 1);
        EXPECT_EQ(ran.Count(), 0);
        EXPECT_EQ(revived.Count(), 0);
        EXPECT_TRUE(yard.IsRiding()) << "the broken board stays among the power-ups through its crash";

        // A second crash meanwhile changes nothing that the sequence looks at.
        yard.board->stop = CharacterModifier::StopSignal::STOP;
        yard.Run(0.5f);
        EXPECT_EQ(revived.Count(), 1);
        // 90 units at the lowest speed take 90 / 110 s.
        yard.Run(0.7f);
        // 0.7 s after the revival is still short of 90 / 110 = 0.82 s, so the routine is running;
        // the next 0.3 s make it 1 s and the routine is over.
        EXPECT_TRUE(yard.IsRiding());
        yard.Run(0.3f);
        EXPECT_FALSE(yard.IsRiding());
        EXPECT_FALSE(yard.runner->HoverboardCrashParticleSystem->ActiveSelf());
        // OnEndHoverboard belongs to the moment of breaking; the end of the routine about 1.3 s
        // later does not raise it again.
        EXPECT_EQ(ended.Count(), 1);
    });
}

TEST(Hoverboard, FallsBackOnThePlainBoardWhenTheChosenOneCannotBeMade) {
    const struct {
        const char* situation;
        bool mystery;
        const char* logged;
        float duration;
        int boardsLeft;
    } cases[] = {
        {"a selected board without a template", false,
         "Failed to load board bundle from: Prefabs/HoverboardAssets/starboard", 30, 1},
        {"a mystery board without a template", true, "Failed to load board bundle from: Prefabs/HoverboardAssets/", 15,
         2},
    };
    // Both cases must end up on the plain board, but they differ in price and time: the selected
    // board costs one of the two boards and lasts 30 s, while the mystery board costs none and
    // lasts 15 s.
    for (const auto& [situation, mystery, logged, duration, boardsLeft] : cases) {
        InFreshProcess([&] {
            std::vector<std::string> folders = Resources::SearchFolders();
            // The folder with the broken boards goes in front of the ordinary ones, which stay in
            // the list so that the rest of the yard still finds its assets. It is set before the
            // yard is built.
            folders.insert(folders.begin(), Paths::Combine(folders.front(), "BrokenBoards"));
            Resources::SetSearchFolders(std::move(folders));
            BoardYard yard;
            // The mystery never draws the current board: with the plain one current, every board it can draw
            // lacks a template.
            PlayerSave::SetCurrentBoardId(mystery ? BoardId::normal : BoardId::starboard);
            yard.board->SetIsARewardFromMysteryPowerup(mystery);
            yard.board->TriggeredByMysteryPowerup = mystery;
            // Capturing starts after the yard is built, so only messages from the mounting are
            // counted. For the mystery case the expected text stops before the board's name,
            // because the draw decides which one fails.
            const CapturedConsole console;
            yard.AddBoard();
            yard.Step();
            EXPECT_EQ(console.CountOf(logged), 1) << situation;
            ASSERT_TRUE(yard.Mounted()) << situation;
            EXPECT_EQ(yard.Mounted()->boardId(), BoardId::normal) << situation;
            // The random board must follow the fallback too; otherwise it would go on naming a
            // board that is not under the runner.
            EXPECT_EQ(yard.board->CurrentRandomBoard(), BoardId::normal) << situation;
            EXPECT_TRUE(yard.board->isActive) << situation;
            EXPECT_NEAR(yard.board->Powerup()->timeLeft, duration, 0.02f) << situation;
            EXPECT_EQ(Boards(), boardsLeft) << situation;
        });
    }
}

TEST(Hoverboard, StartsNothingWhileNotAllowedOrCoolingDown) {
    const struct {
        const char* situation;
        bool tutorialCompleted;
    } cases[] = {{"on the tutorial track", false}, {"cooling down", true}};
    for (const auto& [situation, tutorialCompleted] : cases) {
        InFreshProcess([&] {
            BoardYard yard;
            if (tutorialCompleted) {
                yard.AddBoard();
                // 31 s outlast the 30 s ride by one second, which is well inside the cooldown that
                // runs to 5.5 s below zero.
                yard.Run(31);
                ASSERT_TRUE(yard.board->IsInCooldown());
            } else {
                // The yard's constructor marks the tutorial as completed, so this has to be undone
                // after the yard is built.
                OnboardingSave::SetIsTutorialCompleted(false);
                yard.board->HardReset();
            }
            // Counted only now because the ride of the cooldown case has already paid for a board:
            // the refused start must leave 1 there and 2 on the tutorial track.
            const int boards = Boards();
            yard.AddBoard();
            yard.Step();
            // The routine was set as current by AddBoard; it is gone after one frame because its
            // first step ended it, and BoardFrames then cleared it.
            EXPECT_FALSE(yard.IsRiding()) << situation;
            EXPECT_FALSE(yard.board->isActive) << situation;
            EXPECT_EQ(Boards(), boards) << situation;
        });
    }
}

/// A board of four sets, each with an ability that touches nothing else, whose themes belong to the original board.
Ref<HoverboardBundle> FourSetBoard(bool firstThemeKeepsDefault) {
    SceneObject& object = Scene::Create("FourSets");
    const Ref<HoverboardBundle> bundle = object.Add<HoverboardBundle>();
    // Set 0 is the board's own, sets 1 and 2 answer to theme slots 0 and 1, and set 3 has no slot.
    // The four abilities differ, so the resulting list tells exactly which sets were counted.
    bundle->customSets = {
        {.ability = BoardAbility::Vanity},
        {.ability = BoardAbility::Teleport, .useDefaultmodel = firstThemeKeepsDefault},
        {.ability = BoardAbility::DoubleJump},
        {.ability = BoardAbility::Lowrider},
    };
    return bundle;
}

TEST(Hoverboard, GivesTheAbilitiesOfTheSetsThatTheEquippedThemesCount) {
    using enum BoardAbility;
    // Set 0 counts unless the first theme is on and does not keep the default model: {true, false,
    // true} gives Vanity and Teleport, while {true, false, false} gives Teleport alone.
    const struct {
        bool first;
        bool second;
        bool firstKeepsDefault;
        std::vector<BoardAbility> abilities;
    } cases[] = {
        {false, false, true, {Vanity}},
        {true, false, true, {Vanity, Teleport}},
        {true, false, false, {Teleport}},
        {false, true, true, {Vanity, DoubleJump}},
        {true, true, true, {Vanity, Teleport, DoubleJump}},
    };
    for (const auto& [first, second, firstKeepsDefault, abilities] : cases) {
        InFreshProcess([&] {
            BoardYard yard;
            PlayerSave::SetCurrentBoardId(BoardId::theoriginal);
            for (const auto& [index, on] : {std::pair{0, first}, std::pair{1, second}}) {
                const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(BoardId::theoriginal, index);
                // Both themes are acquired in all cases and only the active flag varies, so the
                // first case also shows that a theme that is owned but not equipped adds nothing.
                BoardManager::SetThemeAcquired(BoardId::theoriginal, theme);
                BoardManager::SetThemeActive(BoardId::theoriginal, theme, on);
            }
            yard.board->SetupAbilitiesAndVisuals(*FourSetBoard(firstKeepsDefault));
            ASSERT_EQ(yard.switches->size(), 1u);
            EXPECT_EQ(yard.switches->front().abilities, abilities) << first << second << firstKeepsDefault;
            // Vanity depends on two of the inputs, so its expectation is read from the list; the
            // next two abilities follow one slot each.
            EXPECT_EQ(yard.board->IsVanity(), std::ranges::count(abilities, Vanity) == 1);
            EXPECT_EQ(yard.board->IsTeleporter(), first);
            EXPECT_EQ(yard.board->IsDoubleJump(), second);
            EXPECT_FALSE(yard.board->IsLowrider()) << "a fourth set never counts";

            yard.board->ResetBoardAndAbilitys();
            EXPECT_FALSE(yard.board->IsVanity() || yard.board->IsTeleporter() || yard.board->IsDoubleJump());
        });
    }
}

TEST(Hoverboard, SpeedsUpOnceForEachSpeedSetAndRestoresTheSpeedAsOften) {
    InFreshProcess([] {
        BoardYard yard;
        auto started = yard.scene.Record(yard.board->OnSpeedStart);
        auto ended = yard.scene.Record(yard.board->OnSpeedEnd);
        const Ref<HoverboardBundle> bundle = Scene::Create("Speedy").Add<HoverboardBundle>();
        bundle->customSets = {{.ability = BoardAbility::HighSpeed}};
        yard.board->SetupAbilitiesAndVisuals(*bundle);
        bundle->customSets = {{.ability = BoardAbility::Speed}};
        // The second setup comes without a reset in between, so the effects pile up: two starts,
        // both flags set. The single reset below must then raise OnSpeedEnd twice, or one speed-up
        // would stay on the runner.
        yard.board->SetupAbilitiesAndVisuals(*bundle);
        EXPECT_EQ(started.Count(), 2);
        EXPECT_TRUE(yard.board->IsHighSpeedBoard() && yard.board->IsSpeedBoard());
        yard.board->ResetBoardAndAbilitys();
        EXPECT_EQ(ended.Count(), 2);
        EXPECT_FALSE(yard.board->IsHighSpeedBoard() || yard.board->IsSpeedBoard());
    });
}

TEST(Hoverboard, APauseTakesTheBoardOffAndAResumeWithTimeLeftMountsItAgain) {
    InFreshProcess([] {
        BoardYard yard;
        yard.AddBoard();
        yard.Run(1);
        yard.board->Pause();
        EXPECT_FALSE(yard.Mounted());
        // A pause takes the model away but not the ride: isActive stays true, so Resume has
        // something to mount again.
        EXPECT_TRUE(yard.board->isActive);
        const float left = yard.board->Powerup()->timeLeft;
        // The yard goes on updating the power-up times in these two seconds, so the unchanged
        // value shows that a paused board is left out of the countdown.
        yard.Run(2);
        EXPECT_FLOAT_EQ(yard.board->Powerup()->timeLeft, left) << "the timer stands still while paused";

        yard.board->Resume();
        ASSERT_TRUE(yard.Mounted());
        EXPECT_EQ(yard.Mounted()->boardId(), BoardId::normal);
        // One switch came from the first step of the ride and one from Resume, which mounts at
        // once, without a frame in between.
        EXPECT_EQ(yard.switches->size(), 2u);
        EXPECT_EQ(Boards(), 1) << "a resumed board is not paid for again";
    });
}

}  // namespace
}  // namespace zemlin

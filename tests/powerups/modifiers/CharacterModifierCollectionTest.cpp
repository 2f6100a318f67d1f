#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "powerups/PowerupYard.h"
#include "support/Allocations.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Change = CharacterModifierCollectionChangeType;

/// A power-up that writes each of its steps to a log and ends after a number of them.
struct Probe : CharacterModifier {
    Routine Begin() override {
        for (int step = 1;; ++step) {
            // The step is logged before the end is decided, so the last step is in the log as
            // well. With steps = 2 the first update logs step 1 and waits, and the second logs
            // step 2 and ends the routine.
            log->push_back(Name() + " step " + std::to_string(step));
            // A stop signal is only noticed when the routine is stepped, so a probe that is not
            // stepped keeps running on paper.
            if (step >= steps || stop != StopSignal::DONT_STOP) {
                co_return;
            }
            co_await NextFrame();
        }
    }
    int steps = 1;
    Shared<std::vector<std::string>> log;
};

/// The changes that the run controller passed on, as "Name Change".
struct Changes {
    Changes() {
        Game::OnCharacterModifierCollectionChanged.Add(Unowned(
            [entries = entries](CharacterModifierCollection&, const CharacterModifierCollectionChangedEventArgs& args) {
                entries->push_back(args.CharacterModifier()->Name() + " " +
                                   std::string(EnumName(args.CharacterModifierCollectionChangeType())));
            }));
    }
    Shared<std::vector<std::string>> entries = MakeShared<std::vector<std::string>>();
};

/// A power-up that lasts until it is stopped, doing nothing meanwhile.
struct Lasting : CharacterModifier {
    Routine Begin() override {
        // It keeps no log and builds no strings, which lets the allocation test count what the
        // collection itself needs.
        while (stop == StopSignal::DONT_STOP) {
            co_await NextFrame();
        }
    }
};

struct ProbeRun {
    ProbeRun() {
        for (const char* name : {"First", "Second"}) {
            const Ref<Probe> probe = Scene::Create(name).Add<Probe>();
            probe->log = log;
            probes.push_back(probe);
        }
    }
    // The members are built before the constructor's body creates the probes, the yard first, and
    // the listener is in place before a test can add anything.
    PowerupYard yard;
    Shared<std::vector<std::string>> log = MakeShared<std::vector<std::string>>();
    std::vector<Ref<Probe>> probes;
    Changes changes;
};

TEST(CharacterModifierCollection, StepsFromTheNextUpdateAndTellsOfEndingsAfterThePassInListOrder) {
    InFreshProcess([] {
        ProbeRun run;
        CharacterModifierCollection& modifiers = run.yard.Modifiers();
        run.probes[0]->steps = 2;
        run.probes[1]->steps = 2;
        modifiers.Add(run.probes[0]);
        modifiers.Add(run.probes[1]);
        EXPECT_TRUE(run.log->empty()) << "no step inside Add";

        // The first update logs step 1 of both probes; the second logs step 2 of both and ends
        // them, so two entries leave the list in one pass.
        modifiers.Update();
        modifiers.Update();

        const std::vector<std::string> expectedLog = {"First step 1", "Second step 1", "First step 2", "Second step 2"};
        EXPECT_EQ(*run.log, expectedLog);
        const std::vector<std::string> expectedChanges = {"First Added", "Second Added", "First Removed",
                                                          "Second Removed"};
        EXPECT_EQ(*run.changes.entries, expectedChanges);
        EXPECT_FALSE(modifiers.IsActive(*run.probes[0]));

        const int before = static_cast<int>(run.changes.entries->size());
        modifiers.Update();
        EXPECT_EQ(static_cast<int>(run.changes.entries->size()), before) << "an empty collection raises nothing";
    });
}

TEST(CharacterModifierCollection, AddingARunningOneRestartsItAsAResetAndKeepsOneEntry) {
    InFreshProcess([] {
        ProbeRun run;
        CharacterModifierCollection& modifiers = run.yard.Modifiers();
        const Ref<Probe> probe = run.probes[0];
        // A hundred steps are far more than the test takes, so the probe can only end through a
        // stop.
        probe->steps = 100;
        modifiers.Add(probe);
        modifiers.Update();
        modifiers.Pause();
        // Set by hand to see that the restart clears it along with the pause.
        probe->TriggeredByMysteryPowerup = true;

        modifiers.Add(probe);

        EXPECT_FALSE(probe->Paused()) << "its Reset resumes it";
        EXPECT_FALSE(probe->TriggeredByMysteryPowerup);
        // Adding it again is announced as Reset, not as a second Added, and the end of the pause
        // has no entry of its own.
        const std::vector<std::string> expectedChanges = {"First Added", "First Paused", "First Reset"};
        EXPECT_EQ(*run.changes.entries, expectedChanges);
        modifiers.Update();
        // Had the old routine gone on, the last entry would be step 2.
        EXPECT_EQ(run.log->back(), "First step 1") << "the new routine starts from its beginning";
        modifiers.Stop();
        // Stop only leaves the signal; this update lets the probe see it and end.
        modifiers.Update();
        EXPECT_FALSE(modifiers.IsActive(*probe)) << "one entry, so one stop ends it";
    });
}

TEST(CharacterModifierCollection, APausedOneKeepsItsStopSignalUntilItIsResumed) {
    InFreshProcess([] {
        ProbeRun run;
        CharacterModifierCollection& modifiers = run.yard.Modifiers();
        run.probes[0]->steps = 100;
        modifiers.Add(run.probes[0]);
        modifiers.Update();
        modifiers.Pause();
        // The signal reaches the probe while it is paused. The two updates skip it, so the log
        // stays at one entry and the probe stays listed.
        modifiers.Stop();
        modifiers.Update();
        modifiers.Update();
        EXPECT_TRUE(modifiers.IsActive(*run.probes[0]));
        EXPECT_EQ(run.log->size(), 1u) << "not stepped while paused";

        modifiers.Resume();
        // The resumed probe is stepped once, finds the signal still set and ends in this same
        // update.
        modifiers.Update();
        EXPECT_FALSE(modifiers.IsActive(*run.probes[0]));
    });
}

TEST(CharacterModifierCollection, ResetForgetsEveryOneWithoutTellingOfRemovals) {
    InFreshProcess([] {
        ProbeRun run;
        CharacterModifierCollection& modifiers = run.yard.Modifiers();
        for (const Ref<Probe>& probe : run.probes) {
            probe->steps = 100;
            modifiers.Add(probe);
        }
        modifiers.Update();
        // The entries from adding are dropped, so the list below holds only what Reset announces.
        // Listeners must treat a Reset as an ending here, as no Removed follows.
        run.changes.entries->clear();

        modifiers.Reset();

        const std::vector<std::string> expectedChanges = {"First Reset", "Second Reset"};
        EXPECT_EQ(*run.changes.entries, expectedChanges);
        EXPECT_FALSE(modifiers.IsActive(*run.probes[0]));
        EXPECT_FALSE(modifiers.IsActive(*run.probes[1]));
    });
}

TEST(CharacterModifierCollection, AFlightPausesTheSneakersDoubleJumpAndBoardOnlyAndResumeWakesAll) {
    InFreshProcess([] {
        PowerupYard yard;
        CharacterModifierCollection& modifiers = yard.Modifiers();
        const std::vector<Ref<CharacterModifier>> all = {yard.sneakers,      yard.doubleJump,  yard.board,
                                                         yard.magnet,        yard.doubleCoins, yard.doubleScore,
                                                         yard.plusMultiplier};
        for (const Ref<CharacterModifier>& modifier : all) {
            modifiers.Add(modifier);
        }
        yard.Step();
        modifiers.Add(yard.board);  // The board's stand-in ends at once; keep it listed for the pause.

        modifiers.PauseInJetpackMode();

        for (const Ref<CharacterModifier>& modifier : all) {
            const bool pausesInFlight =
                modifier == yard.sneakers || modifier == yard.doubleJump || modifier == yard.board;
            // The three that pause are the ones not allowed in alternate routes, so both
            // properties are checked against the same condition, one as the opposite of the other.
            EXPECT_EQ(modifier->Paused(), pausesInFlight) << modifier->Name();
            EXPECT_EQ(modifier->IsAllowedInAlternateRoutes(), !pausesInFlight) << modifier->Name();
        }
        EXPECT_FALSE(yard.runner->IsJumpingHigher()) << "paused sneakers stop the high jumps";
        EXPECT_FALSE(yard.runner->IsDoubleJumping());

        // Resume is not limited to those that the flight paused; it goes over the whole list, and
        // the four others simply stay awake.
        modifiers.Resume();
        for (const Ref<CharacterModifier>& modifier : all) {
            EXPECT_FALSE(modifier->Paused()) << modifier->Name();
        }
        // The abilities are back right after Resume, without another step, just as the pause took
        // them away at once.
        EXPECT_TRUE(yard.runner->IsJumpingHigher());
        EXPECT_TRUE(yard.runner->IsDoubleJumping());
    });
}

TEST(CharacterModifierCollection, StepsRunningPowerupsWithoutAskingForMemory) {
    InFreshProcess([] {
        PowerupYard yard;
        CharacterModifierCollection& modifiers = yard.Modifiers();
        for (const char* name : {"First", "Second"}) {
            modifiers.Add(Scene::Create(name).Add<Lasting>());
        }
        // The first update is left out of the count, because the routines start in it. The
        // measured one only wakes the two and lets them wait again, as happens in an ordinary
        // frame.
        modifiers.Update();
        EXPECT_EQ(AllocationsDuring([&] { modifiers.Update(); }), 0);
    });
}

}  // namespace
}  // namespace zemlin

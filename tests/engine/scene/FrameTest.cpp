/*
 * Drives the scene frame by frame and reads the diary that witness components write from their
 * callbacks, so that one string shows both what ran and in which order. Reading the diary also
 * empties it, which is why some tests read it just to discard what the setup wrote. The tests
 * cover the order of phases, the clocks, exceptions that escape a callback, and pausing and
 * quitting.
 */
#include <thread>

#include <gtest/gtest.h>

#include "Witness.h"
#include "engine/app/Frame.h"
#include "engine/platform/Threads.h"
#include "engine/runtime/Errors.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace engine {
namespace {

// Its mark puts it ahead of witnesses that were added earlier, in the phases they share.
struct EarlyWitness : BusyWitness {
    static void Describe(TypeBuilder<EarlyWitness>& type) { type.Base<BusyWitness>().Mark(RunFirst()); }
    using BusyWitness::BusyWitness;
};
ENGINE_REGISTER(EarlyWitness);

// The parameters are taken by value because the coroutine keeps them while it is suspended;
// references could dangle.
Routine NoteAfter(Ref<Witness> witness, RoutineWait wait, std::string what) {
    co_await wait;
    witness->Note(what);
}

TEST(Frame, RunsItsPhasesInOrder) {
    TestScene scene;
    const auto a = scene.Add<BusyWitness>("a");
    scene.Add<EarlyWitness>("first");
    // The three are started in another order than they fall due, so the diary shows their phases
    // and not the order of starting.
    a->StartRoutine(NoteAfter(a, EndOfFrame(), "end"));
    a->StartRoutine(NoteAfter(a, NextFrame(), "routine"));
    a->StartRoutine(NoteAfter(a, EndOfFixedStep(), "stepped"));
    a->CallLater("Call", 0, Unowned([a] { a->Note("call"); }));
    // Destruction waits for the end of the frame, so a still goes through the phases first.
    Destroy(a);
    Witness::ReadDiary();

    Frame::Step(0.02, Unowned([a] { a->Note("draw"); }));
    EXPECT_EQ(Witness::ReadDiary(),
              "first.started a.started first.fixed a.fixed a.stepped first.frame a.frame a.routine a.call "
              "first.late a.late a.draw a.end a.disabled a.destroyed");
}

TEST(Frame, ScalesTimeAndCapsOnlyTheScaledFrame) {
    // A fixed step is 0.02 seconds. Five real seconds are capped to 0.1, which gives 5 steps; 0.03
    // at double speed is 0.06, which gives 3.
    const struct {
        float scale;
        double seconds;
        float delta;
        int fixedSteps;
    } cases[] = {{1, 5, 0.1f, 5}, {0, 0.05, 0, 0}, {2, 0.03, 0.06f, 3}};
    TestScene scene;
    int fixedSteps = 0;
    scene.Add<BusyWitness>("a", Script{{"fixed", Unowned([&](Witness&) { fixedSteps += Time::Delta() == 0.02f; })}});
    for (const auto& row : cases) {
        Time::SetScale(row.scale);
        Frame::Step(row.seconds);
        EXPECT_FLOAT_EQ(Time::Delta(), row.delta);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), static_cast<float>(row.seconds)) << "real time, whatever the scale";
        EXPECT_EQ(std::exchange(fixedSteps, 0), row.fixedSteps);
        EXPECT_TRUE(Witness::ReadDiary().ends_with("a.frame a.late"));
    }
    EXPECT_NEAR(Time::Real(), 5.08, 0.001);
    EXPECT_NEAR(Time::Unscaled(), 5.08, 0.001);
    EXPECT_NEAR(Time::Scaled(), 0.16, 0.001);
}

Routine NoteAfterUnscaled(Ref<Witness> witness, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    witness->Note("unscaled");
}

TEST(Frame, CountsUnscaledTimeAsRealTimeOnASlowDevice) {
    TestScene scene(4);
    const auto a = scene.Add<Witness>("a");
    a->StartRoutine(NoteAfterUnscaled(a, 0.5f));
    scene.Step(2);
    // Two frames of a quarter second reach 0.5. With a delta capped at 0.1 it would take five
    // frames, or 1.25 seconds.
    EXPECT_TRUE(Witness::ReadDiary().ends_with("a.unscaled")) << "after half a second, not after one and a quarter";
    EXPECT_NEAR(Time::Unscaled(), Time::Real(), 0.001);
}

TEST(Frame, AnExceptionEndsOnlyItsCallback) {
    TestScene scene;
    CapturedConsole console;
    scene.Add<BusyWitness>("a", Script{{"frame", [](Witness&) { throw FormatError("out of cheese"); }}});
    scene.Add<BusyWitness>("b");
    scene.ExpectEscapedExceptions(1);
    scene.Step();
    EXPECT_TRUE(Witness::ReadDiary().ends_with("a.frame b.frame a.late b.late"));
    EXPECT_EQ(console.CountOf("out of cheese"), 1);
}

TEST(Frame, PauseAndQuitReachActiveComponentsBeforeTheSceneGoes) {
    TestScene scene;
    scene.Add<Witness>("disabled")->SetEnabled(false);
    scene.Add<Witness>("inactive")->Owner().SetActive(false);
    Witness::ReadDiary();
    Frame::SetPaused(true);
    // The second call changes nothing, so the diary holds one pause.
    Frame::SetPaused(true);
    Frame::Quit();
    EXPECT_EQ(Witness::ReadDiary(), "disabled.paused disabled.quitting inactive.destroyed disabled.destroyed");
}

TEST(Frame, QuitWaitsForAThreadThatAFarewellStarts) {
    TestScene scene;
    ThreadHandle lastWork;
    // Sleeps long enough that the thread would still be running if quitting did not wait for it.
    const Callback<> dawdle = [] { std::this_thread::sleep_for(50ms); };
    scene.Add<Witness>("a",
                       Script{{"destroyed", Unowned([&](Witness&) { lastWork = Threads::Start("last", dawdle); })}});
    Frame::Quit();
    EXPECT_FALSE(lastWork.IsRunning());
}

}  // namespace
}  // namespace engine

/*
 * Checks in which frame waits, timers, queues and tickables act, by stepping a TestScene by hand.
 * Callbacks record frame numbers, counts or letters, which are compared after the steps. Scenes
 * built with 10 advance a tenth of a second per frame, so durations translate directly into
 * frames. Work queue jobs are coroutines that write to a shared diary.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/time/RealClock.h"
#include "foundation/frames/ActionQueue.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/frames/TickableScheduler.h"
#include "foundation/frames/Timer.h"
#include "foundation/frames/Wait.h"
#include "foundation/frames/WorkLoadQueue.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Marks rows whose callback must not run during the five seconds, so the recorded list stays
// empty.
constexpr int NEVER = -1;

// Durations such as 1.05 fall between two frames, so rounding in the summed time cannot shift the
// result. At scale 2 a frame counts 0.2 s, and 1.05 s is passed in frame 6; unscaled it takes 11.
TEST(Timing, WaitsAndTimersActInTheRightFrame) {
    const struct {
        const char* name;
        void (*start)(Callback<>);
        int frame;
        float timeScale = 1;
    } cases[] = {
        {"scaled", [](Callback<> act) { Wait::For(1.05f).ScaledSeconds().ThenInvoke(act).StartCoroutine(); }, 6, 2},
        {"scaled, stopped", [](Callback<> act) { Wait::For(1).ScaledSeconds().ThenInvoke(act).StartCoroutine(); },
         NEVER, 0},
        {"unscaled", [](Callback<> act) { Wait::For(1.05f).UnscaledSeconds().ThenInvoke(act).StartCoroutine(); }, 11,
         0},
        {"no time-out", [](Callback<> act) { Wait::For(0).ScaledSeconds().ThenInvoke(act).StartCoroutine(); }, NEVER},
        {"false at once", [](Callback<> act) { Wait::While([] { return false; }).ThenInvoke(act).StartCoroutine(); },
         0},
        {"paused for a second",
         [](Callback<> act) {
             // Frames 6 to 15 do not count. The 2.05 s need 21 counted frames, so the callback
             // comes in frame 31.
             const Wait::Condition inPause = [] { return Time::Frame() > 5 && Time::Frame() <= 15; };
             Wait::For(2.05f).ScaledSeconds().PauseWhile(inPause).ThenInvoke(act).StartCoroutine();
         },
         31},
        {"timer, stopped", [](Callback<> act) { Timer::ExecuteWithDelay(0.55f, act); }, 6, 0},
        {"next frame", [](Callback<> act) { Timer::ExecuteNextFrame(act); }, 1},
        {"frames", [](Callback<> act) { FrameTimer::ExecuteWithDelay(3, act); }, 3},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            TestScene scene(10);
            Time::SetScale(row.timeScale);
            std::vector<int> frames;
            row.start(Unowned([&] { frames.push_back(static_cast<int>(Time::Frame())); }));
            scene.Run(5s);
            // Comparing the whole list also catches a callback that runs twice.
            EXPECT_EQ(frames, row.frame == NEVER ? std::vector<int>() : std::vector{row.frame}) << row.name;
        });
    }
}

TEST(Timing, TheTimeOutWinsATieWithTheCondition) {
    TestScene scene(10);
    // Both ends fall in frame 3: the time reaches 0.3 s there, and the condition turns false.
    const auto wait = Wait::For(0.25f).ScaledSeconds().While([] { return Time::Frame() < 3; });
    wait.StartCoroutine();
    scene.Step(3);
    EXPECT_TRUE(wait.isDone() && wait.didTimeout());
}

TEST(Timing, ASingleShotThatThrowsIsNotRepeated) {
    TestScene scene;
    Timer::ExecuteNextFrame([] { throw Error("expected by the test"); });
    scene.ExpectEscapedExceptions(1);
    scene.Step(3);
}

TEST(Timing, RealTimersCatchUpAfterASuspension) {
    TestScene scene(10);
    const auto once = MakeShared<RealTimer>(10.0f);
    const auto each = MakeShared<RealTimer>(10.0f);
    // With multiTrigger a timer raises once per elapsed interval; without it, a long gap gives a
    // single raise.
    each->multiTrigger = true;
    const auto onceRaises = scene.Record(once->intervalElapsed);
    const auto eachRaises = scene.Record(each->intervalElapsed);
    once->Start();
    each->Start();
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0);

    RealClock::Pass(35);
    scene.Step();
    // The reported delta is 1 although 35 s passed, while the timers still count the full gap:
    // three intervals of 10 s.
    EXPECT_EQ(RealTimeTracker::deltaTime(), 1);
    scene.Run(4.8s);
    EXPECT_EQ(onceRaises.Count(), 1);
    EXPECT_EQ(eachRaises.Count(), 3);
    // The clock goes from about 39.9 s to 40.3 s. The single-raise timer fires at 40, so it kept
    // its original rhythm instead of restarting at 35.
    scene.Run(0.4s);
    EXPECT_EQ(onceRaises.Count(), 2);
}

// Parameters are taken by value because the coroutine outlives the call; references could dangle
// after a suspension. A job with a nested routine writes its name twice, one without writes it
// once.
Routine Job(Shared<std::string> diary, std::string name, Routine nested = {}) {
    *diary += name;
    if (nested) {
        co_await std::move(nested);
        co_await Seconds(100);
        *diary += name;
    }
}

TEST(WorkLoadQueue, WorksHarderTheLongerItsQueue) {
    TestScene scene;
    const auto queue = WorkLoadQueue::Instance();
    EXPECT_EQ(queue->Owner().Path(), "_Root/Dynamic/WorkLoadQueue");
    for (int count = 0; count < 30; ++count) {
        queue->EnqueueWork(Job(MakeShared<std::string>(), ""));
    }
    // The steps start 7, 3, 2, 2, 2, 2, 2 and 1 jobs, fewer as the queue shrinks.
    for (const int waiting : {23, 20, 18, 16, 14, 12, 10, 9}) {
        scene.Step();
        EXPECT_EQ(queue->WaitingCount(), waiting);
    }
}

TEST(WorkLoadQueue, StartsNestedRoutinesAtOnceAndCancelsWholeJobs) {
    TestScene scene;
    const auto queue = WorkLoadQueue::Instance();
    const auto diary = MakeShared<std::string>();
    const auto running = queue->EnqueueWork(Job(diary, "a", Job(diary, "b", Job(diary, "c"))));
    const auto waiting = queue->EnqueueWork(Job(diary, "x"));
    queue->EnqueueWork(Job(diary, "d", Job(diary, "e")));
    queue->Work();
    EXPECT_EQ(*diary, "abc");
    // Cancelling by the nested routine drops the whole outer job, so "a" is not written a second
    // time.
    queue->CancelWork(&running->Nested());
    queue->CancelWork(waiting.Get());
    queue->WorkUntilDone();
    // The last job adds "ded": its second "d" shows that WorkUntilDone gets past the 100-second
    // wait without a scene step.
    EXPECT_EQ(*diary, "abcded");
}

TEST(ActionQueue, RunsInTurnOrAllAtOnce) {
    for (const bool isParallel : {false, true}) {
        const auto queue = MakeShared<ActionQueue>();
        std::vector<Callback<>> started;
        int completions = 0;
        for (int count = 0; count < 2; ++count) {
            queue->AddAction(Unowned([&](Callback<> done) { started.push_back(done); }));
        }
        const Callback<> complete = Unowned([&] { ++completions; });
        isParallel ? queue->RunParallel(complete) : queue->RunSequentially(complete);
        // A run requested while one is under way starts no further action and adds no completion.
        queue->RunSequentially(complete);
        EXPECT_EQ(started.size(), isParallel ? 2u : 1u);
        started[0]();
        EXPECT_EQ(completions, 0);
        // In the sequential case this entry exists only because finishing the first action started
        // the second.
        started[1]();
        EXPECT_EQ(completions, 1);
    }
}

// It is ticked although IsTickable returns false, and its first tick empties the scheduler while
// that is still going through its list.
struct Quitter : Object, ITickable {
    bool IsTickable() const override { return false; }
    void OnTick(bool, bool, float) override {
        ++ticks;
        TickableScheduler::Instance()->UnregisterAllTickables();
    }
    int ticks = 0;
};

TEST(TickableScheduler, TicksTheLatestFirstAndSurvivesRemovals) {
    TestScene scene;
    Quitter earlier;
    Quitter later;
    TickableScheduler::Instance()->RegisterTickable(earlier);
    TickableScheduler::Instance()->RegisterTickable(later);
    scene.Step(2);
    EXPECT_EQ(earlier.ticks, 0);
    EXPECT_EQ(later.ticks, 1);
}

}  // namespace
}  // namespace zemlin

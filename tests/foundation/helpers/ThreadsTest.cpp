/*
 * Checks the helpers that run work on other threads and bring results back: pooled work whose
 * callbacks wait for the scene's next frame, numbered deposits, and a wrapper with begin and end
 * calls. Pool tests join the threads first and then step the scene, so the callbacks are all
 * queued before they are counted.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "foundation/threads/AsyncWrapper.h"
#include "foundation/threads/Depository.h"
#include "foundation/threads/ThreadPooling.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Progress = ThreadPooling::ProgressDelegate;

TEST(ThreadPooling, HandsResultsBackInOrderAndOnlyTheFirstErrorOfAFrame) {
    TestScene scene;
    std::string heard;
    const auto saying = [&](char letter) { return Callback<>(Unowned([&heard, letter] { heard += letter; })); };
    ThreadPooling::QueueUserWorkItemWithProgress(Unowned([&](Progress progress) {
                                                     progress(saying('a'));
                                                     progress(saying('b'));
                                                 }),
                                                 saying('c'));
    for (int failing = 0; failing < 2; ++failing) {
        ThreadPooling::QueueUserWorkItem([] { throw Error("expected by the test"); }, saying('x'));
    }
    Threads::JoinAll();
    // The work has finished, but nothing is heard until a frame runs the queued callbacks.
    EXPECT_EQ(heard, "");
    // Two items throw but only one error gets out, and neither runs its completion, so no "x" is
    // heard.
    scene.ExpectEscapedExceptions(1);
    scene.Step(2);
    EXPECT_EQ(heard, "abc");
}

TEST(ThreadPooling, VisitsEachIndexOnceInEitherDirection) {
    // The lower bound is included and the upper one is not, whichever comes first: 4 to 0 visits 3
    // down to 0. An empty range still completes once.
    const struct {
        int start, end;
        std::vector<int> indices;
    } cases[] = {{-3, 2, {-3, -2, -1, 0, 1}}, {4, 0, {3, 2, 1, 0}}, {7, 7, {}}};
    TestScene scene;
    for (const auto& row : cases) {
        std::vector<int> visited;
        int completions = 0;
        ThreadPooling::For(row.start, row.end, Unowned([&](int index, Progress progress) {
                               // The list is filled from progress callbacks, which run during
                               // Step, so it needs no lock. Their order depends on the threads and
                               // isn't compared.
                               progress(Unowned([&visited, index] { visited.push_back(index); }));
                           }),
                           Unowned([&] { ++completions; }));
        Threads::JoinAll();
        scene.Step();
        EXPECT_THAT(visited, testing::UnorderedElementsAreArray(row.indices));
        EXPECT_EQ(completions, 1);
    }
}

TEST(Depository, GivesEachDepositBackOnce) {
    // An empty value or callback isn't stored. It gets 0 and uses up no number, so the first real
    // deposit is 1.
    EXPECT_EQ(Depository::CheckIn({}, "popups"), 0);
    EXPECT_EQ(Depository::CheckIn(Callback<int>(), "popups"), 0);
    const int kept = Depository::CheckIn(11, "popups");
    const int dropped = Depository::CheckIn(22, "scores");
    EXPECT_EQ(kept, 1);
    EXPECT_THAT(Depository::RemoveByContext("scores"), testing::ElementsAre(testing::Key(dropped)));
    EXPECT_EQ(Depository::CheckOut<int>(kept), 11);
    // Checking out removes the deposit, so the same number gives nothing a second time.
    EXPECT_FALSE(Depository::CheckOut(kept).has_value());
    EXPECT_TRUE(Depository::CheckOut<Callback<int>>(Depository::CheckIn(Callback<int>([](int) {}), "popups")));
}

TEST(AsyncWrapper, HandsTheExceptionToWhoeverWaits) {
    AsyncWrapper<int> wrapper([](int value) { value < 0 ? throw FormatError("negative") : void(); });
    wrapper.BeginInvoke(1);
    EXPECT_NO_THROW(wrapper.EndInvoke());
    // The exception is kept until EndInvoke and thrown there. The same wrapper can be started
    // again after an earlier call has ended.
    wrapper.BeginInvoke(-1);
    EXPECT_THROW(wrapper.EndInvoke(), FormatError);
}

TEST(AsyncWrapper, WaitsForTheActionButNotForItsCallback) {
    std::atomic<bool> isSlowDone = false;
    AsyncWrapper<int> slow(Unowned([&](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        isSlowDone = true;
    }));
    AsyncWrapper<int> quick([](int) {});
    std::atomic<bool> hasEnded = false;
    slow.BeginInvoke(50);
    // This callback can't finish until hasEnded is set, and that happens only after
    // quick.EndInvoke() returns. If EndInvoke also waited for the callback, the test would hang
    // rather than fail.
    quick.BeginInvoke(0, Unowned([&] {
                          slow.EndInvoke();
                          EXPECT_TRUE(isSlowDone);
                          hasEnded.wait(false);
                      }));
    quick.EndInvoke();
    hasEnded = true;
    hasEnded.notify_all();
    // The callback uses local variables by reference, so it has to finish before they go out of
    // scope.
    Threads::JoinAll();
}

}  // namespace
}  // namespace zemlin

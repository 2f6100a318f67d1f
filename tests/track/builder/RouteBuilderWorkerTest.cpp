#include <gmock/gmock.h>

#include "engine/runtime/time/RealClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestScene.h"
#include "track/builder/RouteBuilderWorker.h"
#include "track/route/RouteChunk.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

/// A live two-block chunk that starts at game z `z`.
Ref<RouteChunk> ChunkAt(float z) {
    SceneObject& owner = Scene::Create("Chunk");
    owner.Node().SetPosition({0, 0, z});
    return owner.Add<RouteChunk>();
}

/// Counts its steps and never ends.
Routine Endless(Shared<int> steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

/// Writes its name at each step.
Routine Steps(Shared<std::vector<std::string>> log, std::string name, int count) {
    for (int step = 0; step < count; ++step) {
        log->push_back(name + std::to_string(step));
        co_await NextFrame();
    }
}

Routine WithNested(Shared<std::vector<std::string>> log) {
    log->push_back("outer before");
    co_await Steps(log, "inner", 3);
    log->push_back("outer after");
}

TEST(RouteBuilderWorker, GrowsMoreUrgentAsWorkBecomesDue) {
    const struct {
        float edge, requiredDone, ramp, factor;
    } cases[] = {
        {1000, 1100, 100, 1},     // preparing a chunk already behind the ready position
        {1150, 1100, 100, 0.5f},  // 50 before it
        {1200, 1100, 100, 0},     // a whole ramp before it
        {-1000, -800, 1830, 1},   // removing a chunk more than 2000 behind
        {1830, 0, 1830, 0},       // whose end is just 170 behind
        {915, 0, 1830, 0.5f},     // 1085 behind
    };
    for (const auto& row : cases) {
        EXPECT_FLOAT_EQ(RouteBuilderWorker::ComputeDistanceFactor(row.edge, row.requiredDone, row.ramp), row.factor)
            << row.edge << " " << row.requiredDone;
    }
}

TEST(RouteBuilderWorker, SpendsTwoToFiveMillisecondsOfRealTimeByUrgency) {
    // On stepped clocks each read of the real time costs 20 microseconds, so the steps in a frame measure the
    // allowance.
    // Also after days of play, when seconds since the start as a float step by more than the allowance.
    const struct {
        float chunkZ;
        int steps;
        double played;  ///< Seconds.
    } cases[] = {{1300, 100, 0}, {1150, 175, 0}, {1300, 100, 9.5 * 3600}, {1150, 175, 3 * 24 * 3600}};
    for (const auto& row : cases) {
        TestScene scene;
        RealClock::Pass(row.played);
        RouteBuilderWorker worker;
        auto steps = MakeShared<int>(0);
        worker.EnqueueSpawnWork(ChunkAt(row.chunkZ), Endless(steps), false);
        worker.UpdateWorker(1100, -2000);
        EXPECT_NEAR(*steps, row.steps, 2) << row.chunkZ << " after " << row.played << " s";
        EXPECT_EQ(worker.QueuedSpawnWork(), 1);
    }
}

TEST(RouteBuilderWorker, FinishesOverdueWorkAtOnce) {
    TestScene scene;
    RouteBuilderWorker worker;
    auto log = MakeShared<std::vector<std::string>>();
    worker.EnqueueDespawnWork(ChunkAt(-3000), Steps(log, "step", 500), false);  // ends at -2820, 2000 behind is -1000
    worker.UpdateWorker(1100, -1000);  // a new worker serves its spawn queue first
    EXPECT_TRUE(log->empty());
    worker.UpdateWorker(1100, -1000);
    EXPECT_EQ(log->size(), 500u);
    EXPECT_EQ(worker.QueuedDespawnWork(), 0);
}

TEST(RouteBuilderWorker, ResumesARoutineOnlyAfterWhatItWaitsFor) {
    TestScene scene;
    RouteBuilderWorker worker;
    auto log = MakeShared<std::vector<std::string>>();
    worker.EnqueueSpawnWork(ChunkAt(0), WithNested(log), false);
    worker.UpdateWorker(1100, -2000);
    worker.UpdateWorker(1100, -2000);
    EXPECT_THAT(*log, ElementsAre("outer before", "inner0", "inner1", "inner2", "outer after"));
}

TEST(RouteBuilderWorker, AlternatesBetweenItsQueues) {
    TestScene scene;
    RouteBuilderWorker worker;
    auto log = MakeShared<std::vector<std::string>>();
    worker.EnqueueSpawnWork(ChunkAt(0), Steps(log, "spawn", 1), false);
    worker.EnqueueSpawnWork(ChunkAt(180), Steps(log, "spawn", 1), false);
    worker.EnqueueDespawnWork(ChunkAt(-3000), Steps(log, "despawn", 1), false);
    worker.EnqueueDespawnWork(ChunkAt(-2820), Steps(log, "despawn", 1), false);
    for (int frame = 0; frame < 6; ++frame) {
        worker.UpdateWorker(1100, -1000);
        log->push_back("|");
    }
    // The first frame serves the spawn queue, since a new worker stands at the despawn queue; an empty queue still
    // takes its frame.
    EXPECT_THAT(*log, ElementsAre("spawn0", "|", "despawn0", "|", "spawn0", "|", "despawn0", "|", "|", "|"));
}

TEST(RouteBuilderWorker, FinishesAChunksPreparationBeforeItsRemoval) {
    TestScene scene;
    RouteBuilderWorker worker;
    auto log = MakeShared<std::vector<std::string>>();
    const auto chunk = ChunkAt(0);
    worker.EnqueueSpawnWork(chunk, Steps(log, "prepare", 3), false);
    worker.EnqueueDespawnWork(chunk, Steps(log, "remove", 2), false);
    EXPECT_THAT(*log, ElementsAre("prepare0", "prepare1", "prepare2"));
    EXPECT_EQ(worker.QueuedDespawnWork(), 1);

    // Work to complete at once is never queued.
    worker.EnqueueSpawnWork(ChunkAt(360), Steps(log, "now", 1), true);
    EXPECT_EQ(log->back(), "now0");
    EXPECT_EQ(worker.QueuedSpawnWork(), 1);  // only the finished preparation, which leaves at its turn
    worker.UpdateWorker(1100, -2000);
    EXPECT_EQ(worker.QueuedSpawnWork(), 0);
}

}  // namespace
}  // namespace zemlin

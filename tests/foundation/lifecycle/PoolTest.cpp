/*
 * Checks how pooled copies are made, reused, limited, preloaded and culled. The Pools fixture
 * supplies a template and its prefab pool. Spawn and Despawn act at once, while preloading and
 * culling are spread over frames, and Settle steps the scene until that work is done. Settings are
 * changed on the pool before the step in which they should take effect.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/time/RealClock.h"
#include "foundation/pools/PoolManager.h"
#include "support/Allocations.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

struct Pooled : Component {
    static void Describe(TypeBuilder<Pooled>& type) {
        // The handlers are found by name and run only while the pool sends engine events, so the
        // counters stand still otherwise.
        type.Base<Component>()
            .Handler("OnSpawned", [](Pooled& self, SpawnPool&) { ++self.spawns; })
            .Handler("OnDespawned", [](Pooled& self) { ++self.despawns; });
    }
    void EachFrame() override {}

    int spawns = 0;
    int despawns = 0;
};
ENGINE_REGISTER(Pooled);

class Pools : public testing::Test {
protected:
    // The component goes onto the template, and copies made later carry it.
    Pools() { coin->Owner().Add<Pooled>(); }

    void Settle() {
        // A failed ASSERT leaves only this helper, so the calling test goes on after a timeout.
        ASSERT_TRUE(scene.RunUntil([] { return !PoolManager::Working(); }));
    }

    TestScene scene;
    const Ref<Transform> coin = Scene::CreateTemplate("Coin").Node();
    // The order of these members matters: the template needs the scene, and the pool needs the
    // template.
    const Shared<PrefabPool> pool = PoolManager::GetPrefabPool(coin);
};

TEST_F(Pools, ReuseTheLastDespawnedCopyWithoutAllocating) {
    pool->spawnPool->sendEngineEvents = true;
    const auto first = PoolManager::Spawn(coin);
    const auto second = PoolManager::Spawn(coin);
    EXPECT_EQ(second->Owner().Path(), "DefaultPool/Coin002");
    second->SetPosition({1, 2, 3});
    PoolManager::Despawn(first);
    PoolManager::Despawn(second);
    EXPECT_FALSE(second->Owner().IsActive());

    // The copy despawned last comes back first, with its position reset to that of the template.
    // It is not a new copy, so loadedOnDemand stays at 2.
    EXPECT_EQ(PoolManager::Spawn(coin), second);
    EXPECT_EQ(second->Position(), Vec3());
    EXPECT_EQ(second->Owner().Get<Pooled>()->spawns, 2);
    EXPECT_EQ(second->Owner().Get<Pooled>()->despawns, 1);
    EXPECT_EQ(pool->loadedOnDemand, 2);

    pool->spawnPool->sendEngineEvents = false;
    Settle();
    const auto cycle = [&] {
        const auto copy = PoolManager::Spawn(coin);
        scene.Step();
        PoolManager::Despawn(copy);
    };
    // Two cycles run beforehand so that buffers that grow on first use do not count against the
    // measured one.
    cycle();
    cycle();
    EXPECT_EQ(AllocationsDuring(cycle), 0);
}

TEST_F(Pools, ReportMisuse) {
    CapturedConsole console;
    const auto copy = PoolManager::Spawn(coin);
    // Three requests reach the same copy: the immediate one, the delayed one that falls due during
    // the run, and one more after it. They must lead to a single message.
    pool->spawnPool->Despawn(copy, 0.5f);
    PoolManager::Despawn(copy);
    scene.Run(1s);
    PoolManager::Despawn(copy);
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                testing::ElementsAre("Pool - SpawnPool Default: Coin001 has already been despawned. You cannot despawn "
                                     "something more than once!"));

    // A copy destroyed behind the pool's back is still on its list, so the next Spawn throws
    // instead of handing out a dead object.
    DestroyNow(copy->Owner());
    EXPECT_THROW(PoolManager::Spawn(coin), MissingObjectError);
    // A prefab belongs to one spawn pool at a time, so a second pool for the coin is refused.
    EXPECT_THROW(Scene::Create("Other").Add<SpawnPool>()->CreatePrefabPool(MakeShared<PrefabPool>(coin)), Error);
}

TEST_F(Pools, AtTheLimitGiveNoneOrRecycleTheOldest) {
    pool->limitInstances = true;
    pool->limitAmount = 2;
    pool->preloadAmount = 5;
    const auto oldest = PoolManager::Spawn(coin);
    PoolManager::Spawn(coin);
    // Both allowed copies are in use, so Spawn returns an empty reference. With limitFIFO it takes
    // back the one spawned first instead.
    EXPECT_FALSE(PoolManager::Spawn(coin));
    pool->limitFIFO = true;
    EXPECT_EQ(PoolManager::Spawn(coin), oldest);
    // Preloading 5 with a limit of 2 can never be completed, and the work must end all the same.
    Settle();
}

TEST_F(Pools, PreloadWithinTheBudgetAndHandOverToANewCallback) {
    // Making a copy is given a cost of 2 ms on the clock, which fixes the number per frame at
    // three: two steps make 6 of 12.
    PoolManager::OnObjectInstantiated.Add([](Transform&) { RealClock::Pass(0.002); });
    pool->preloadAmount = 12;
    std::vector<float> first;
    std::vector<float> second;
    PoolManager::BeginBalancing(Unowned([&](float progress) { first.push_back(progress); }));
    scene.Step(2);
    EXPECT_EQ(pool->totalCount(), 6);

    PoolManager::BeginBalancing(Unowned([&](float progress) { second.push_back(progress); }));
    Settle();
    // Progress is 3 / 12 and 6 / 12, and then a closing 1 when the new callback takes over. The
    // second callback counts only the 6 copies still to be made, so its first frame reports 3 / 6
    // = 0.5.
    EXPECT_THAT(first, testing::ElementsAre(0, 0.25f, 0.5f, 1));
    EXPECT_THAT(second, testing::ElementsAre(0, 0.5f, 1, 1));
    EXPECT_EQ(pool->totalCount(), 12);
    EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(Pools, PreloadInOrderOfPriority) {
    const auto urgent = Scene::Create("UrgentPool").Add<SpawnPool>();
    // Lower values go first, so this pool is served before the default one although it was created
    // later.
    urgent->spawnPriority = -1;
    urgent->GetPrefabPool(Scene::CreateTemplate("Train").Node())->preloadAmount = 2;
    std::vector<std::string> made;
    PoolManager::OnObjectInstantiated.Add(Unowned([&](Transform& copy) { made.push_back(copy.Name()); }));
    Settle();
    EXPECT_THAT(made, testing::ElementsAre("Train", "Train", "Coin"));
}

TEST_F(Pools, WaitWithCullingWhileTheSurplusIsInUse) {
    pool->cullDespawned = true;
    pool->cullAbove = 2;
    std::vector<Ref<Transform>> copies;
    for (int count = 0; count < 5; ++count) {
        copies.push_back(PoolManager::Spawn(coin));
    }
    scene.Step(5);
    // Three of the five copies are surplus, but all are spawned, and culling never destroys a copy
    // in use. The work therefore stays open until they are despawned.
    EXPECT_TRUE(PoolManager::Working());

    pool->spawnPool->DespawnAll();
    Settle();
    EXPECT_TRUE(copies[0] && copies[1]);
    EXPECT_TRUE(copies[2].IsDestroyed() && copies[4].IsDestroyed());
}

TEST_F(Pools, StopWorkingWhenAPassThrowsOrItsHostGoes) {
    PoolManager::OnObjectInstantiated.Add([](Transform&) { throw Error("expected by the test"); });
    // The scene must be told about the exception before Settle runs the pass that throws it.
    scene.ExpectEscapedExceptions(1);
    Settle();

    PoolManager::TriggerPoolBalancing();
    EXPECT_TRUE(PoolManager::Working());
    // The work runs on the pool's host. Destroying that host midway has to clear the working flag,
    // or a later wait for it would never end, and the prefab must be forgotten along with it.
    DestroyNow(pool->spawnPool->Owner());
    EXPECT_FALSE(PoolManager::Working());
    EXPECT_FALSE(PoolManager::PrefabPoolExists(coin));
}

}  // namespace
}  // namespace zemlin

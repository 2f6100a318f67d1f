/*
 * Steps whole scene frames with the runner far down the track and checks that the world is pulled
 * back towards zero while game positions count on. The fixture registers the runner and a bare
 * section with the position root; a test then places them, steps the scene and reads the offset
 * and the positions. A shift happens within a step, whereas the end of a run resets everything at
 * once.
 */
#include <gmock/gmock.h>

#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {
namespace {

/// Notes where the runner stood when its own late update came.
class LateWatcher : public Component {
public:
    float seenWorldZ = 0;

private:
    void LateInFrame() override { seenWorldZ = Character::Instance()->Node().Position().z; }
};

// Members are built from top to bottom, so the save is ready before the scene, and the scene
// before the components added to it.
struct Origin {
    // The run controller lays the shipped route, whose builder asks the save whether the tutorial is done.
    bool saved = [] {
        DeviceStandIn::Install();
        SaveManager::Init();
        return true;
    }();
    TestScene scene;
    // Added ahead of the root: if late updates merely ran in the order of adding, it would see the
    // unshifted z.
    Ref<LateWatcher> watcher = scene.Add<LateWatcher>();
    Ref<Game> game = scene.Add<Game>();
    Ref<Character> runner = scene.Add<Character>();
    Ref<GamePositionRoot> root = scene.Add<GamePositionRoot>();
    Ref<Transform> section = Scene::Create("Section").Node();

    Origin() {
        root->AddOffsetTransform(runner->Node());
        root->AddOffsetTransform(*section);
        scene.Step();
    }
};

TEST(FloatingOrigin, ConvertsBetweenGameAndWorldByTheOffset) {
    Origin origin;
    const Vec3 game{-20, 5, 50000.4f};
    origin.runner->SetGamePosition(game);
    origin.scene.Step();

    const GamePositionRoot& root = *GamePositionRoot::Instance();
    // The offset is a whole number, 49000 here, and the fraction stays with the runner, who ends
    // at 1000.4.
    EXPECT_EQ(root.CurrentGameOffsetZ(), 49000);
    EXPECT_EQ(root.GetWorldPosition(game), Vec3(-20, 5, 50000.4f - 49000));
    EXPECT_EQ(root.GetWorldPositionZ(60000), 11000);
    EXPECT_EQ(root.GetGamePosition(Vec3(1, 2, 3)), Vec3(1, 2, 49003));
    EXPECT_EQ(root.GetGamePosition(origin.runner->Node()).z, 50000.4f - 49000 + 49000);
}

TEST(FloatingOrigin, ShiftsTheWorldBackOnceTheRunnerIsFarOut) {
    Origin origin;
    origin.section->SetPosition({0, 0, 49500});
    origin.runner->SetGamePosition({0, 0, 49999.5f});
    origin.scene.Step();
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 0) << "not yet at the threshold";

    origin.runner->SetGamePosition({0, 0, 50000.4f});
    origin.scene.Step();
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 49000);
    EXPECT_FLOAT_EQ(origin.runner->Node().Position().z, 50000.4f - 49000);
    EXPECT_EQ(origin.section->Position().z, 500);
    EXPECT_FLOAT_EQ(origin.runner->GamePosition().z, 50000.4f) << "game positions never move";
    EXPECT_FLOAT_EQ(origin.watcher->seenWorldZ, 50000.4f - 49000) << "the shift comes before other late updates";

    // The game position still reads 50000.4 in these frames, so a check against it instead of the
    // world position would shift again.
    origin.scene.Step(10);
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 49000) << "one shift for one crossing";
}

TEST(FloatingOrigin, WaitsForTheLastLock) {
    Origin origin;
    // Both hold 0, so the locks can be told apart only by address.
    const int flying = 0;
    const int pogo = 0;
    origin.root->AddLock(&flying);
    origin.root->AddLock(&pogo);
    origin.runner->SetGamePosition({0, 0, 80000});
    origin.scene.Step(5);
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 0);

    origin.root->RemoveLock(&flying);
    origin.scene.Step();
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 0);

    origin.root->RemoveLock(&pogo);
    origin.scene.Step();
    // One shift covers the whole excess: 80000 - 79000 leaves the runner at 1000, as a crossing at
    // 50000 does.
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 79000);
    EXPECT_EQ(origin.runner->Node().Position().z, 1000);
}

TEST(FloatingOrigin, ForgetsTheOffsetWhenTheRunEnds) {
    Origin origin;
    origin.root->AddOffsetTransform(*origin.section);  // twice is once
    origin.section->SetPosition({0, 0, 50500});
    origin.runner->SetGamePosition({0, 0, 50000});
    origin.scene.Step();
    ASSERT_EQ(origin.root->CurrentGameOffsetZ(), 49000);
    // 50500 - 49000: being registered twice must not subtract the offset twice.
    EXPECT_EQ(origin.section->Position().z, 1500);
    // Left held, to show that the end of the run drops locks too.
    origin.root->AddLock(&origin);

    Game::OnGameEnded.Raise();
    EXPECT_EQ(origin.root->CurrentGameOffsetZ(), 0);
    // Registered transforms go to zero; they do not get the offset back, which would put the
    // section at 50500.
    EXPECT_EQ(origin.section->Position(), Vec3(0));
    EXPECT_EQ(origin.runner->Node().Position(), Vec3(0));
    EXPECT_FALSE(origin.root->IsLocked());

    origin.root->RemoveOffsetTransform(*origin.section);
    // Were it still registered, the runner's shift at 60000 would carry it far below zero.
    origin.section->SetPosition({0, 0, 30});
    origin.runner->SetGamePosition({0, 0, 60000});
    origin.scene.Step();
    EXPECT_EQ(origin.section->Position().z, 30) << "an unregistered transform stays";
}

}  // namespace
}  // namespace zemlin

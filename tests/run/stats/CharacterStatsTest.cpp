/*
 * Raises a runner's events by hand and checks which counters of the shared GameStats they move. A
 * Character and a CharacterStats sit on one scene object, the scene steps once, and only then are
 * the events raised, so the counts come from the events and not from simulated movement.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "run/character/Character.h"
#include "run/stats/CharacterStats.h"
#include "run/stats/GameStats.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(CharacterStats, CountsWhatTheRunnerDoes) {
    DeviceStandIn::Install();
    SaveManager::Init();
    TestScene scene;
    SceneObject& runner = Scene::Create("Character");
    Character& character = *runner.Add<Character>();
    runner.Add<CharacterStats>();
    scene.Step();
    const GameStats& stats = GameStats::Instance();

    character.OnJump.Raise(1, false);
    // Lanes 0, 1 and 2 count as left, centre and right, so this order splits the 4 rolls into 1, 1
    // and 2. The lane must be set before the roll is raised.
    for (const int lane : {0, 2, 2, 1}) {
        character.SetTrackIndexCurrent(lane);
        character.OnRoll.Raise();
    }
    using Pass = Character::ObstaclePassType;
    // JumpHigh counts as a jump and as a high jump, hence 2 and 1 below; None adds to neither.
    for (const Pass pass : {Pass::Roll, Pass::Jump, Pass::JumpHigh, Pass::None}) {
        character.OnPassedObstacle.Raise(pass);
    }
    character.OnJumpOverTrain.Raise();
    using Hit = Character::CriticalHitType;
    for (const Hit hit : {Hit::Train, Hit::Barrier, Hit::MovingTrain, Hit::MovingTrain, Hit::None}) {
        character.OnCriticalHit.Raise(hit);
    }

    EXPECT_EQ(stats.Jumps(), 1);
    EXPECT_EQ(stats.RollCount(), 4);
    EXPECT_EQ(stats.RollsLeftTrackCount(), 1);
    EXPECT_EQ(stats.RollsCenterTrackCount(), 1);
    EXPECT_EQ(stats.RollsRightTrackCount(), 2);
    EXPECT_EQ(stats.DodgeBarrierCount(), 1);
    EXPECT_EQ(stats.JumpBarrierCount(), 2);
    EXPECT_EQ(stats.JumpHighBarrierCount(), 1);
    EXPECT_EQ(stats.JumpsOverTrainsCount(), 1);
    EXPECT_EQ(stats.TrainHitCount(), 1);
    EXPECT_EQ(stats.BarrierHitCount(), 1);
    EXPECT_EQ(stats.MovingTrainHitCount(), 2);
}

}  // namespace
}  // namespace zemlin

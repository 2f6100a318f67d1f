#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/assets/Resources.h"
#include "engine/math/Geometry.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "powerups/PowerupYard.h"
#include "powerups/revive/Revive.h"
#include "powerups/revive/ReviveFX.h"
#include "run/character/Character.h"
#include "run/states/GameScene.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

/// A run that has just crashed for good, with the revive beside it.
struct CrashedRun : GameScene {
    CrashedRun() {
        revive = scene.Add<Revive>();
        StartRunning();
        game->Die();
        scene.Step();
    }

    Ref<Revive> revive;
};

TEST(Revive, RestartsTheRunAfterTheLightBetweenItsTwoSignals) {
    InFreshProcess([] {
        CrashedRun run;
        ASSERT_TRUE(run.game->isDead);
        std::vector<std::string> order;
        run.revive->OnRevive.Add(Unowned([&order] { order.emplace_back("revive"); }));
        Game::OnGameRevived.Add(Unowned([&order] { order.emplace_back("game revived"); }));
        run.revive->OnSwitchToRunning.Add(Unowned([&order] { order.emplace_back("running"); }));

        run.revive->SendRevive(true, true, false);
        // The light shines for 0.144 s, nine frames, first.
        run.scene.Step(8);
        EXPECT_TRUE(run.game->isDead);
        EXPECT_TRUE(order.empty());

        run.scene.Step(2);
        EXPECT_FALSE(run.game->isDead);
        EXPECT_EQ(GameScene::StateId(), Machine::RunningStateId);
        EXPECT_EQ(order, (std::vector<std::string>{"revive", "game revived", "running"}));
    });
}

TEST(Revive, TurnedDownItEndsTheRunATenthOfASecondLater) {
    InFreshProcess([] {
        CrashedRun run;
        run.revive->SendSkipRevive();
        run.scene.Run(0.05s);
        EXPECT_NE(GameScene::StateId(), Machine::MenuStateId);
        run.scene.Run(0.1s);
        EXPECT_EQ(GameScene::StateId(), Machine::MenuStateId);
        EXPECT_FALSE(run.game->IsInGame.Value());
    });
}

TEST(Revive, ShowsItsEffectOnTheShippedRunnerForTheLengthOfItsClip) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Game> game = StartShippedRun(scene);
        const Ref<Revive> revive = scene.Add<Revive>();
        revive->ReviveAnimationClip = Resources::Load<MotionClip>("Prefabs/Effects/ReviveAuraClip");
        ASSERT_TRUE(revive->ReviveAnimationClip);
        scene.Step();
        const Ref<ReviveFX> effect = Character::Instance()->ReviveFX();
        ASSERT_TRUE(effect);
        ASSERT_TRUE(effect->ReviveAnimation);
        EXPECT_FALSE(effect->Owner().ActiveSelf()) << "hidden between revives";

        game->Die();
        scene.Step();
        revive->SendRevive(false, false, false);
        ASSERT_TRUE(scene.RunUntil([&] { return !game->isDead; }));
        scene.Step();
        EXPECT_TRUE(effect->Owner().ActiveSelf());
        EXPECT_TRUE(effect->ReviveAnimation->IsPlaying());

        const float length = revive->ReviveAnimationClip->Length();
        scene.Run(std::chrono::duration<double>(length * 0.8f));
        EXPECT_TRUE(effect->Owner().ActiveSelf()) << "still showing before its clip ends";
        scene.Run(std::chrono::duration<double>(length * 0.3f + 0.1f));
        EXPECT_FALSE(effect->Owner().ActiveSelf());
    });
}

// The runner stands at the rig's origin, 10 high, with the camera behind and above her. The revive's light bursts
// behind her in sparks well under her size, and none of them flies into the near half of the way from the camera to
// her, where a spark of any size fills the picture.
TEST(Revive, TheLightBurstsBehindTheRunnerAndStaysOutOfTheCamerasNearSpace) {
    TestScene scene;
    const Ref<SceneObject> rig = Resources::Load<SceneObject>("Prefabs/Game/CameraRig");
    ASSERT_TRUE(rig);
    const Transform& eye = *rig->Node().Find("Main Camera");
    const Ref<Transform> light = eye.Find("ReviveLight");
    ASSERT_TRUE(light);
    const Ref<ParticleEmitter> sparks = light->Owner().GetInChildren<ParticleEmitter>(Inactive::Include);
    ASSERT_TRUE(sparks);
    const ParticleSettings& settings = sparks->Settings();

    float growth = 1;
    if (!settings.sizeOverLife.Keys().empty()) {
        growth = 0;
        for (float t = 0; t <= 1; t += 0.05f) {
            growth = std::max(growth, settings.sizeOverLife.Evaluate(t));
        }
    }
    EXPECT_LT(settings.startSize.most * growth, 5) << "a spark, not a blob";

    const Vec3 middle{0, 5, 0};
    EXPECT_GT(light->Position().z, middle.z + 2) << "behind her back";
    const float reach = settings.startSpeed.most * settings.lifetime.most;
    const float nearest = glm::length(light->Position() - eye.Position()) - reach;
    EXPECT_GT(nearest, glm::length(middle - eye.Position()) / 2);
}

// Played, the burst spreads round her like rays, wider than she stands tall, so that it reads past her outline; and no
// spark, streak and all, comes nearer the camera than she stands, measured along the way the camera looks (a spark
// faces the camera, so its size adds nothing that way).
TEST(Revive, TheLightSpreadsWiderThanTheRunnerWithoutComingNearerTheCameraThanHer) {
    TestScene scene;
    const Ref<SceneObject> rig = scene.Spawn("Prefabs/Game/CameraRig");
    const Transform& eye = *rig->Node().Find("Main Camera");
    const Ref<Transform> light = eye.Find("ReviveLight");
    ASSERT_TRUE(light);
    const Ref<ParticleEmitter> sparks = light->Owner().GetInChildren<ParticleEmitter>(Inactive::Include);
    ASSERT_TRUE(sparks);
    light->Owner().SetActive(true);
    sparks->Play();

    constexpr float HEIGHT = 10;
    const Vec3 middle{0, HEIGHT / 2, 0};
    const Vec3 ahead = glm::normalize(Vec3(eye.LocalToWorld() * Vec4(0, 0, 1, 0)));
    const float herDepth = glm::dot(middle - eye.Position(), ahead);
    float widest = 0;
    float nearest = 1000;
    int frames = 0;
    for (; frames < 120 && sparks->IsPlaying(); ++frames) {
        scene.Step();
        const Mat4 toWorld = sparks->Node().LocalToWorld();
        float left = 1000, right = -1000;
        for (const Particle& spark : sparks->Particles()) {
            const Vec3 at = toWorld * Vec4(spark.position, 1);
            const Vec3 streak = Vec3(toWorld * Vec4(spark.velocity, 0)) * sparks->Settings().stretch;
            const float reach = spark.size + glm::length(streak);
            left = std::min(left, at.x - reach);
            right = std::max(right, at.x + reach);
            nearest = std::min(nearest, glm::dot(at - eye.Position(), ahead) - std::abs(glm::dot(streak, ahead)));
        }
        widest = std::max(widest, right - left);
    }
    EXPECT_GT(frames, 1);
    EXPECT_FALSE(sparks->IsPlaying()) << "a burst, not a stream";
    EXPECT_GE(widest, 2 * HEIGHT);
    EXPECT_GE(nearest, herDepth);
}

}  // namespace
}  // namespace zemlin

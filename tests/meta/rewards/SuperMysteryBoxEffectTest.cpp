/*
 * Checks that the effect's particles stay still when it is merely shown and play once StartEffect
 * is called.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "meta/rewards/SuperMysteryBoxEffect.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(SuperMysteryBoxEffect, PlaysItsParticlesOnlyWhenStarted) {
    TestScene scene;
    SceneObject& box = Scene::Create("SuperMysteryBox");
    // The box stays inactive while its parts are put together, so the effect first wakes with its
    // particle list already filled.
    box.SetActive(false);
    const Ref<ParticleEmitter> sparkles = box.Add<ParticleEmitter>();
    const Ref<SuperMysteryBoxEffect> effect = box.Add<SuperMysteryBoxEffect>();
    effect->particleSystems.push_back(sparkles);
    box.SetActive(true);
    scene.Step();

    // The popup hides the effect between boxes and shows it again before it starts it.
    effect->SetVisible(false);
    effect->SetVisible(true);
    scene.Step();
    EXPECT_FALSE(sparkles->IsPlaying());
    EXPECT_FALSE(effect->isRendering());

    effect->StartEffect();
    scene.Step();
    EXPECT_TRUE(sparkles->IsPlaying());
    EXPECT_TRUE(effect->isRendering());
}

}  // namespace
}  // namespace zemlin

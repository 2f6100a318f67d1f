/*
 * Checks that a lightning effect shows its child for 0.3 s after a landing, provided the runner
 * was in the air for long enough. The Air component overrides the controller's position in each
 * frame, so a test sets inAir and steps to make a flight of a chosen length.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "powerups/hoverboard/BoardYard.h"
#include "powerups/hoverboard/effects/LightningEffectTrigger.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// Holds the runner's controller up in the air, or lets it stand on the ground, each fixed step.
struct Air : Component {
    void EachFrame() override {
        // Near the ground the gap of 0.1 is smaller than the move of 0.5, so the move ends against
        // the ground; from a height of 30 it ends in the air.
        controller->Node().SetPosition(Vec3(0, inAir ? 30.0f : FEET + 0.1f, 0));
        controller->Move(Vec3(0, -0.5f, 0));
    }
    Ref<CapsuleController> controller;
    bool inAir = false;
};

TEST(LightningEffectTrigger, FlashesForAMomentOnLandingsAfterATenthOfASecondInTheAir) {
    InFreshProcess([] {
        BoardYard yard;
        const Ref<Air> air = yard.scene.Add<Air>();
        air->controller = yard.runner->Owner().Get<CapsuleController>();
        SceneObject& object = Scene::Create("Lightning");
        SceneObject& bolt = Scene::Create("Bolt");
        // The bolt becomes a child before the trigger is added, because it is expected to be
        // hidden right after that.
        bolt.Node().SetParent(object.Node());
        object.Add<LightningEffectTrigger>();
        EXPECT_FALSE(bolt.ActiveSelf()) << "hidden until a landing";
        yard.Step(3);

        // Four frames are under a tenth of a second.
        air->inAir = true;
        yard.Step(4);
        air->inAir = false;
        yard.Step();
        EXPECT_FALSE(bolt.ActiveSelf()) << "a hop is no landing";

        air->inAir = true;
        yard.Step(8);
        air->inAir = false;
        yard.Step();
        EXPECT_TRUE(bolt.ActiveSelf());
        yard.Run(0.2f);
        air->inAir = true;
        yard.Step(8);
        air->inAir = false;
        yard.Step();
        // More than 0.4 s have passed since the first landing, so the bolt would be dark by now if
        // the second had not restarted the time. Another 0.15 s make 0.35 s since the second.
        yard.Run(0.2f);
        EXPECT_TRUE(bolt.ActiveSelf()) << "a second landing starts the 0.3 s again";
        yard.Run(0.15f);
        EXPECT_FALSE(bolt.ActiveSelf());
    });
}

}  // namespace
}  // namespace zemlin

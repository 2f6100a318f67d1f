#include <cmath>

#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/animation/UIScaleAnimation.h"
#include "ui/animation/WidgetAlphaAnimation.h"

namespace zemlin {
namespace {

/// A pulse with the default settings on a sprite under "Button".
Ref<UIScaleAnimation> Pulse(SceneObject& parent) {
    SceneObject& glow = parent.AddChild("Glow");
    glow.Add<Sprite>();
    return glow.Add<UIScaleAnimation>();
}

TEST(UIScaleAnimation, GrowsThreeCopiesInTurnAndRestsBeforeTheNextPulse) {
    InFreshProcess([] {
        TestScene scene(100);
        SceneObject& button = Scene::Create("Button");
        const Ref<UIScaleAnimation> pulse = Pulse(button);
        ASSERT_EQ(pulse->Copies().size(), 3U);
        EXPECT_FALSE(pulse->Owner().Get<Sprite>()->Enabled());
        const auto scale = [&](int copy) { return pulse->Copies()[copy]->Node().LocalScale().x; };
        const auto shows = [&](int copy) { return pulse->Copies()[copy]->Owner().ActiveSelf(); };

        scene.Run(0.5s);  // 0.5 s in: the first copy half grown, the second 0.3 s in, the third 0.1 s.
        EXPECT_NEAR(scale(0), 3.0f, 0.05f);
        EXPECT_NEAR(scale(1), 2.2f, 0.05f);
        EXPECT_NEAR(scale(2), 1.4f, 0.05f);
        scene.Run(0.55s);  // 1.05 s: the first has finished.
        EXPECT_FALSE(shows(0));
        EXPECT_TRUE(shows(2));
        scene.Run(0.4s);  // 1.45 s: all three finished, resting.
        EXPECT_FALSE(shows(2));
        scene.Run(0.3s);  // 1.75 s: still resting.
        EXPECT_FALSE(shows(0));
        scene.Run(0.3s);  // 2.05 s
        EXPECT_TRUE(shows(0));
        EXPECT_NEAR(scale(0), 1.5f, 0.1f);  // The third finished at 1.39 s: restarted at about 1.9 s.
    });
}

TEST(UIScaleAnimation, StandsStillWhileItsParentIsOff) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& button = Scene::Create("Button");
        const Ref<UIScaleAnimation> pulse = Pulse(button);
        scene.Run(0.2s);
        const float before = pulse->Copies()[0]->Node().LocalScale().x;
        button.SetActive(false);
        scene.Run(0.5s);
        button.SetActive(true);  // Enabling again starts the pulse over.
        EXPECT_EQ(pulse->Copies()[0]->Node().LocalScale().x, 1.0f);
        EXPECT_GT(before, 1.0f);
    });
}

TEST(WidgetAlphaAnimation, FollowsItsCurveOnRealTimeAndWraps) {
    InFreshProcess([] {
        TestScene scene(10);
        SceneObject& star = Scene::Create("Star");
        star.SetActive(false);
        const Ref<Sprite> sprite = star.Add<Sprite>();
        const Ref<WidgetAlphaAnimation> twinkle = star.Add<WidgetAlphaAnimation>();
        HermiteCurve curve = HermiteCurve::Linear(0, 0, 1, 1);
        curve.wrap = CurveWrap::PingPong;
        SetField(*twinkle, "_curve", curve);
        star.SetActive(true);
        const float start = twinkle->Progress();
        EXPECT_GE(start, 0);
        EXPECT_LE(start, 1);
        Time::SetScale(0);  // A paused game: real time goes on.
        scene.Step();
        const float paused = twinkle->Progress();
        scene.Step();
        EXPECT_NEAR(twinkle->Progress(), paused + 0.1f, 1e-4f);
        EXPECT_NEAR(sprite->Alpha(), curve.Evaluate(paused + 0.1f), 1e-4f);
        scene.Run(2s);  // Wrapped after twice the curve's length.
        EXPECT_NEAR(twinkle->Progress(), std::fmod(paused + 2.1f, 2.0f), 1e-3f);
        Time::SetScale(1);
    });
}

}  // namespace
}  // namespace zemlin

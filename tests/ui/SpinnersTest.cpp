/*
 * Checks two spinners with the game's time scale at zero, which shows that they run on real time:
 * TimeSpinner, which fills and empties a radial sprite in quarter steps, and UISpinner, which
 * turns a sprite at a steady speed. The tests run the scene for chosen spans and compare fill,
 * rotation and state at moments when a move is under way or finished.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/timers/TimeSpinner.h"
#include "ui/timers/UISpinner.h"

namespace zemlin {
namespace {

TEST(TimeSpinner, SweepsAQuarterEachSecondWithAnEasedMoveThenStandsStill) {
    InFreshProcess([] {
        TestScene scene(100);
        Time::SetScale(0);  // It goes by real time.
        const Ref<Sprite> clock = scene.Add<Sprite>();
        clock->SetFill(FillMode::Radial);
        clock->SetFillAmount(0);
        const Ref<TimeSpinner> spinner = clock->Owner().Add<TimeSpinner>();
        // Half way through the move 1 + (0.5 - 1)^5 of the way there: 0.96875 of a quarter.
        scene.Run(0.25s);
        EXPECT_NEAR(clock->FillAmount(), 0.25f * 0.96875f, 0.01f);
        EXPECT_TRUE(clock->IsFillInverted());
        // The move takes half a second, so at 0.55 s it has arrived at the exact quarter.
        scene.Run(0.3s);
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.25f);
        scene.Run(0.4s);  // Still for the rest of the second.
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.25f);
        EXPECT_EQ(spinner->CurrentState(), TimeSpinner::SpinState::Zero);
        // 1.55 s in all: the second step, Three, has finished its move from 0.25 to 0.5.
        scene.Run(0.6s);
        EXPECT_EQ(spinner->CurrentState(), TimeSpinner::SpinState::Three);
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.5f);

        // Stopped, it keeps its place; started again, it goes on from the step that it was in.
        spinner->Animate(false);
        EXPECT_FALSE(spinner->IsRunning());
        scene.Run(3s);
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.5f);
        spinner->Animate(true);
        // Three starts over from its beginning, but the fill is already at its target of 0.5, so
        // nothing visibly moves.
        scene.Run(0.6s);
        EXPECT_EQ(spinner->CurrentState(), TimeSpinner::SpinState::Three);
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.5f);
        // Now 3.6 s after the restart: Three fills the first second, Six goes to 0.75, Nine to 1,
        // and Twelve has finished its move back to 0.75.
        scene.Run(3s);  // Six, Nine, then back down to Twelve.
        EXPECT_EQ(spinner->CurrentState(), TimeSpinner::SpinState::Twelve);
        EXPECT_FLOAT_EQ(clock->FillAmount(), 0.75f);
        // The fill is inverted while the clock fills up and turned round once it empties, so the
        // sweep keeps its direction.
        EXPECT_FALSE(clock->IsFillInverted());
        Time::SetScale(1);
    });
}

TEST(UISpinner, TurnsAtItsSpeedInRealTime) {
    InFreshProcess([] {
        TestScene scene(100);
        Time::SetScale(0);
        SceneObject& object = Scene::Create("Loading");
        // Inactive until the speed is set, so that the spinner wakes with it.
        object.SetActive(false);
        const Ref<Sprite> sprite = object.Add<Sprite>();
        const Ref<UISpinner> spinner = object.Add<UISpinner>();
        SetField(*spinner, "_speed", 90.0f);
        object.SetActive(true);
        EXPECT_TRUE(spinner->IsAnimating());
        scene.Run(1s);
        // At 90 degrees a second each 0.01 s frame turns 0.9 degrees, so the tolerance of 2 allows
        // for about two frames.
        EXPECT_NEAR(std::abs(ToEuler(sprite->Node().LocalRotation()).z), 90, 2);
        spinner->StopSpinning();
        EXPECT_FALSE(sprite->Enabled());
        // Stopping hides the sprite; putting its rotation back to the identity is a separate call.
        spinner->ResetSpriteRotation();
        EXPECT_EQ(sprite->Node().LocalRotation(), Quat(1, 0, 0, 0));
        Time::SetScale(1);
    });
}

TEST(UISpinner, WaitsToBeStartedWhenToldTo) {
    InFreshProcess([] {
        TestScene scene;
        CapturedConsole console;
        SceneObject& object = Scene::Create("Loading");
        object.SetActive(false);
        const Ref<Sprite> sprite = object.Add<Sprite>();
        const Ref<UISpinner> spinner = object.Add<UISpinner>();
        // Has to be set before the object is activated, because waking is when the spinner would
        // otherwise start by itself.
        SetField(*spinner, "_startManually", true);
        object.SetActive(true);
        EXPECT_FALSE(spinner->IsAnimating());
        EXPECT_FALSE(sprite->Enabled());
        // This one has no sprite beside it, unlike the first, so the single message comes from
        // here.
        scene.Add<UISpinner>();
        EXPECT_EQ(console.CountOf("Sprite not set for this Spinner"), 1);
    });
}

}  // namespace
}  // namespace zemlin

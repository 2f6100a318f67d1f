/*
 * Runs small state machines over clips and checks which state they are in and where the object
 * stands. Flags set between runs lead from state to state, and a hook may take over how its own
 * state is played. The second test copies a template to show that hooks belong to the copies.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/animation/StateAnimator.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/TestScene.h"

namespace engine {
namespace {

/// Joins its state halfway and at double speed, the first time only.
class HeadStart : public StateHook {
public:
    static void Describe(TypeBuilder<HeadStart>& type) { type.Base<StateHook>().Field("_time", &HeadStart::_time); }

    void WhenEntered(StateAnimator& animator) override {
        animator.SetSpeed(2);
        animator.Play("slide", _time);
        // Later entries by the same hook then start at the beginning.
        _time = 0;
    }

private:
    float _time = 0.5f;
};
ENGINE_REGISTER(HeadStart);

TEST(StateAnimator, FollowsItsFlagAndWaitsForTheEndOfAClip) {
    TestScene scene(16);
    const auto animator = scene.Add<StateAnimator>(std::vector<AnimatorState>{
        {.name = "empty", .exits = {{.to = "slide", .flag = "Active"}}},
        {.name = "slide",
         .clip = Slide("any name", ClipWrap::Loop),
         .exits = {{.to = "empty", .flag = "Active", .flagValue = false, .waitsForEnd = true}}},
    });
    // An unknown name changes nothing, so the animator stays in the first state of its list.
    animator->Play("no such state");
    scene.Run(1s);
    EXPECT_TRUE(animator->IsIn("empty"));

    animator->SetFlag("Active", true);
    scene.Run(0.25s);
    animator->SetFlag("Active", false);
    // The flag is already off, but this exit waits for the end of the clip: 0.75 s into it, x is
    // 7.5.
    scene.Run(0.5s);
    EXPECT_TRUE(animator->IsIn("slide"));
    EXPECT_NEAR(animator->Position().x, 7.5f, 1e-3f);

    scene.Run(0.5s);
    EXPECT_TRUE(animator->IsIn("empty"));
    EXPECT_FALSE(animator->Owner().Get<ClipPlayer>()->IsPlaying());
}

TEST(StateAnimator, EachCopyHasItsOwnHooksWhichMayPlayTheirState) {
    TestScene scene(16);
    const auto original = Scene::CreateTemplate("Flag").Add<StateAnimator>(std::vector<AnimatorState>{
        {.name = "slide", .clip = Slide("slide", ClipWrap::Loop), .hooks = {MakeShared<HeadStart>()}},
    });
    for (int copy = 0; copy < 2; ++copy) {
        const auto animator = Instantiate(original);
        scene.Run(0.125s);
        // 0.5 + 2 * 0.125 = 0.75 of the slide. The second copy gets there only if the first did
        // not use up its head start.
        EXPECT_NEAR(animator->Position().x, 7.5f, 1e-3f);
        animator->SetEnabled(false);
        // Enters the state again, now from 0 but still at double speed: 0.25 of the slide.
        animator->SetEnabled(true);
        scene.Run(0.125s);
        EXPECT_NEAR(animator->Position().x, 2.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace engine

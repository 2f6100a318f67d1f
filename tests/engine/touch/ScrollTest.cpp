/*
 * Drives a scrolling list and the tweens through simulated fingers and frames, and checks where
 * things end up. The list's own local position is the scroll, and its panel's clip offset runs the
 * opposite way to hold the window still on the screen.
 */
#include "Stage.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "engine/widgets/scroll/Spring.h"
#include "engine/widgets/tweens/Tweens.h"
#include "support/Allocations.h"

namespace engine {
namespace {

/// Ten buttons of 100 in a view of 200, scrolled to the top.
class Scrolling : public Stage {
protected:
    // The buttons are centred at 50, -50 and so on down to -850, so the content reaches from 100
    // to -900. The view shows 100 to -100, which leaves 800 to scroll.
    Scrolling() {
        panel->SetClips(true);
        panel->SetClipRegion({}, {200, 200});
        for (int row = 0; row < 10; ++row) {
            AddBox(list, {0, 50 - 100 * row}).Add<Button>();
        }
    }

    float Scrolled() const { return list.Node().LocalPosition().y; }

    // The order matters: the panel and the pane are added to the list, and the constructor's body
    // uses both the list and the panel.
    SceneObject& list = root.AddChild("List");
    const Ref<Panel> panel = list.Add<Panel>();
    const Ref<ScrollPane> pane = list.Add<ScrollPane>();
};

TEST_F(Scrolling, FollowsADragFromAButtonAndGlidesAsFarAsItsMomentumSays) {
    const auto clicks = scene.Record(list.Node().Child(1).Owner().Get<Button>()->OnClicked);
    const auto finishes = scene.Record(pane->OnDragFinished);
    // The finger goes down on the second button, at -50, and moves 5 units up each frame. The
    // sideways 20 must not move the list.
    Drag({0, -50}, {20, 50}, 20);
    EXPECT_NEAR(Scrolled(), 100, 0.01);
    EXPECT_EQ(list.Node().LocalPosition().x, 0);
    EXPECT_NEAR(panel->ClipOffset().y, -100, 0.01);

    Lift({20, 50});
    scene.Run(3s);
    // The 5 is the drag's speed in units a frame, 100 over 20 frames.
    EXPECT_NEAR(Scrolled(), 100 + 5 * pane->momentumAmount / 10, 5);
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(finishes.Count(), 1);
    EXPECT_EQ(AllocationsDuring([&] { scene.Step(); }), 0);
}

TEST_F(Scrolling, SpringsBackFromBeyondEitherEnd) {
    Drag({0, 50}, {0, -50}, 10);
    // A pull of 100 past the start moves the list by less than 60, since it gives way less beyond
    // its end.
    EXPECT_GT(Scrolled(), -60);
    Lift({0, -50});
    scene.Run(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.02);

    // The drag itself reaches only 790. Its speed of 45 a frame carries the list past 800, and it
    // has to come back.
    pane->ScrollTo({0, 700, 0});
    Drag({0, -90}, {0, 0}, 2);
    Lift({});
    scene.Run(2s);
    EXPECT_NEAR(Scrolled(), 800, 0.02);
}

TEST_F(Scrolling, KnowsWhereItWillComeToRest) {
    // Where it starts, and a drag by that much in so many frames before the finger lifts.
    const struct {
        const char* drag;
        float from;
        float by;
        int frames;
    } cases[] = {
        {"a slow drag", 200, 60, 30},          {"a flick", 200, 90, 4},
        {"a flick back", 500, -120, 3},        {"a flick past the end", 600, 150, 3},
        {"a pull past the start", 0, -80, 10},
    };
    for (const auto& [drag, from, by, frames] : cases) {
        pane->ScrollTo({0, from, 0});
        Drag({0, -50}, {0, -50 + by}, frames);
        EXPECT_EQ(pane->RestingPosition(), list.Node().LocalPosition()) << drag << ", while held";
        Lift({0, -50 + by});
        // Read after the lift, when the momentum is known. While the finger is down, the answer is
        // simply the present position.
        const float foreseen = pane->RestingPosition().y;
        scene.Run(3s);
        EXPECT_NEAR(Scrolled(), foreseen, 0.5) << drag;
        EXPECT_EQ(pane->RestingPosition(), list.Node().LocalPosition()) << drag << ", at rest";
    }
}

TEST_F(Scrolling, StaysPutWhileItsContentFitsOrItIsDisabled) {
    pane->SetEnabled(false);
    Drag({0, -50}, {0, 50}, 5);
    Lift({0, 50});
    pane->SetEnabled(true);
    // The new region is centred on -400 and 1000 high, so it covers 100 to -900, exactly the ten
    // buttons.
    panel->SetClipRegion({0, -400}, {200, 1000});
    Drag({0, -50}, {0, 50}, 5);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, AHandlerCanTakeOverWithASpringThatArrivesEvenWhilePaused) {
    Time::SetScale(0);
    int arrivals = 0;
    pane->OnDragFinished.Add(
        Unowned([&] { Spring::Start(list, {0, 300, 0}, 8)->OnFinished.Add(Unowned([&] { ++arrivals; })); }));
    // The handler runs within the lift that follows, and its spring must win over the pane's own
    // momentum.
    Drag({0, -50}, {0, 50}, 5);
    Lift({0, 50});
    scene.Run(2s);
    EXPECT_EQ(Scrolled(), 300);
    EXPECT_NEAR(panel->ClipOffset().y, -300, 0.01);
    EXPECT_EQ(arrivals, 1);
}

using Tweening = Stage;

TEST_F(Tweening, WaitsPlaysAndReversesOnUnscaledTime) {
    Time::SetScale(0);
    SceneObject& box = AddBox(root, {});
    const auto tween = WidthTween::Start(box, 0.5f, 200);
    tween->delay = 0.25f;
    const auto finishes = scene.Record(tween->OnFinished);
    scene.Run(0.5s);
    // Half a second less the delay of 0.25 leaves half of the tween's 0.5 seconds, so the width is
    // halfway from 100 to 200.
    EXPECT_EQ(box.Get<Widget>()->Width(), 150);
    scene.Run(0.5s);
    EXPECT_EQ(box.Get<Widget>()->Width(), 200);

    tween->PlayReverse();
    scene.Run(1s);
    EXPECT_EQ(box.Get<Widget>()->Width(), 100);
    EXPECT_EQ(finishes.Count(), 2);
}

TEST_F(Tweening, ANewOneReplacesItsKindOnly) {
    SceneObject& box = AddBox(root, {});
    const auto replaced = scene.Record(AlphaTween::Start(box, 1, 0)->OnFinished);
    ScaleTween::Start(box, 1, Vec3(3))->easing = Easing::Overshoot;
    scene.Run(0.5s);
    // With no duration, the new tween has set its value by the time Start returns. The fade it
    // replaces stops without reporting a finish, while the scaling runs on to exactly 3.
    AlphaTween::Start(box, 0, 0.8f);
    EXPECT_EQ(box.Get<Widget>()->Alpha(), 0.8f);
    scene.Run(1s);
    EXPECT_EQ(box.Get<Widget>()->Alpha(), 0.8f);
    EXPECT_EQ(box.Node().LocalScale(), Vec3(3));
    EXPECT_EQ(replaced.Count(), 0);
}

}  // namespace
}  // namespace engine

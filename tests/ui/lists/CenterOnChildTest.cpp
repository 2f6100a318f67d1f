/*
 * Drives a carousel that picks one child of a scrolled pane as the selected object and glides it
 * to the middle with a Spring on the pane's object. Drag releases, taps, direct selection and
 * centring at once are tried against items at known x. Tests that depend on where the pane rests
 * call Settle first, since a glide still under way would go on moving it.
 */
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "engine/widgets/scroll/Spring.h"
#include "net/device/DeviceInfo.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/lists/CenterOnChild.h"

namespace zemlin {
namespace {

constexpr float VIEW_WIDTH = 100;

/// A horizontal carousel 100 units wide, its middle at x = 0, with items at the given x.
class Carousel : public testing::Test {
protected:
    void Build(std::vector<float> itemXs) {
        Display::SetSize(320, 480);
        DeviceStandIn::Install();
        SceneObject& view = scene.Add<WidgetRoot>()->Owner().AddChild("View");
        panel = view.Add<Panel>();
        panel->SetClips(true);
        panel->SetClipRegion({}, {VIEW_WIDTH, 80});
        pane = view.Add<ScrollPane>();
        pane->axes = ScrollAxes::Horizontal;
        // Centring the first item at 0 shows x from -50 to 50 though that item's edge is at -20,
        // so the view must be free to run past the content.
        pane->staysInBounds = false;
        SceneObject& items = view.AddChild("Items");
        for (const float x : itemXs) {
            const Ref<Widget> item = items.AddChild("Item").Add<Widget>();
            item->SetSize(40, 40);
            item->Node().SetLocalPosition({x, 0, 0});
        }
        // Added after the items, so they are there to choose from; a selection can be read as soon
        // as Build returns, before any frame.
        carousel = items.Add<CenterOnChild>();
    }

    Ref<SceneObject> Item(int index) const { return &carousel->Node().Children()[index]->Owner(); }

    bool Glides() const {
        const auto spring = pane->Owner().Get<Spring>();
        // A pane that has no Spring counts as still.
        return spring && spring->Enabled();
    }

    void Settle() {
        ASSERT_TRUE(scene.RunUntil([this] { return !Glides(); }));
    }

    /// The screen pixel over an item's x, with the view scrolled where it is: at 320x480 a unit is a pixel, and the
    /// interface's middle is the screen's.
    float TapAt(float x) const { return 160 + panel->Node().LocalPosition().x + x; }

    TestScene scene;
    Ref<Panel> panel;
    Ref<ScrollPane> pane;
    Ref<CenterOnChild> carousel;
};

// Without momentum, 60 is nearest to the middle at 70. The border with 120 lies at 90 and the one
// with 0 at 30, so a momentum of -2 has to count for more than 20 units onwards, and 3 for more
// than 40 back.
TEST_F(Carousel, AReleaseGlidesTheNearestItemToTheMiddleAllowingForMomentum) {
    const struct {
        Vec3 momentum;
        int selected;
    } cases[] = {{{}, 1}, {{-2, 0, 0}, 2}, {{3, 0, 0}, 0}};
    for (const auto& [momentum, selected] : cases) {
        InFreshProcess([&] {
            Build({0, 60, 120});
            Settle();
            pane->ScrollTo({-70, 0, 0});  // The middle is now 10 past the second item.
            pane->SetMomentum(momentum);
            pane->OnDragFinished.Raise();
            EXPECT_EQ(carousel->selectedObject(), Item(selected)) << momentum.x;
            EXPECT_EQ(pane->Momentum(), Vec3()) << momentum.x;
            Settle();
            EXPECT_NEAR(Item(selected)->Node().Position().x, 0, 0.01f) << momentum.x;
        });
    }
}

// Both items lie 10 from the middle, so a later child has to be strictly nearer to replace an
// earlier one.
TEST_F(Carousel, OfEquallyNearItemsTheEarlierChildWins) {
    Build({10, -10});
    EXPECT_EQ(carousel->selectedObject(), Item(0));
}

TEST_F(Carousel, TappingGlidesToAnItemAndASecondTapActsOnIt) {
    Build({0, 60, 120});
    Settle();
    ASSERT_EQ(carousel->selectedObject(), Item(0));
    const Vec3 rest = panel->Node().LocalPosition();
    EXPECT_TRUE(carousel->CenterOnClosestChildAtPosition({TapAt(0), 0}));
    EXPECT_FALSE(Glides());
    EXPECT_EQ(panel->Node().LocalPosition(), rest);
    EXPECT_FALSE(carousel->characterWasClicked);

    // 55 is nearest the item at 60. False means the tap moved the selection; true, as above, that
    // it fell on the item already selected.
    EXPECT_FALSE(carousel->CenterOnClosestChildAtPosition({TapAt(55), 0}));
    EXPECT_EQ(carousel->selectedObject(), Item(1));
    EXPECT_TRUE(carousel->characterWasClicked);
    scene.Step();
    ASSERT_TRUE(Glides());
    EXPECT_TRUE(carousel->CenterOnClosestChildAtPosition({TapAt(60), 0})) << "selected, though still gliding";

    Settle();
    EXPECT_NEAR(Item(1)->Node().Position().x, 0, 0.01f);
    carousel->CharacterFocusedFromClick();
    EXPECT_TRUE(carousel->CenterOnClosestChildAtPosition({TapAt(60), 0}));
    EXPECT_FALSE(Glides());
    EXPECT_FALSE(carousel->characterWasClicked);
}

TEST_F(Carousel, ATapPicksTheItemDrawnUnderItOnEveryScreen) {
    // The interface is 480 units high, or 320 wide on a taller screen: at 768x1024 a unit is 2.133 pixels, so pixel
    // 596 lies at x = (596 - 384) / 2.133 = 99.4, nearest 120, and pixel 760 at 176, nearest 180; at 540x960 (568
    // units high) a unit is 1.69 pixels, so pixel 400 lies at 76.9, nearest 60. Whether the phone is a tablet
    // changes nothing.
    const struct {
        int width, height;
        bool tablet;
        float pixel;
        int selected;
    } cases[] = {{768, 1024, false, 596, 2},
                 {768, 1024, true, 596, 2},
                 {540, 960, false, 400, 1},
                 {540, 960, false, 270, 0},
                 {768, 1024, true, 760, 3}};
    for (const auto& [width, height, tablet, pixel, selected] : cases) {
        InFreshProcess([&] {
            Build({0, 60, 120, 180});
            Settle();
            Display::SetSize(width, height);
            if (tablet) {
                DeviceInfo::Instance().SetDeviceInfoForUnknownIpad();
            }
            scene.Step();
            // Pixel 270 is the middle of the 540 screen, over item 0, which is already selected,
            // so only that tap returns true. Treating pixels as units would put 596 at 212 and
            // pick item 3.
            EXPECT_EQ(carousel->CenterOnClosestChildAtPosition({pixel, 0}), selected == 0) << width << " " << pixel;
            EXPECT_EQ(carousel->selectedObject(), Item(selected)) << width << " " << pixel;
        });
    }
}

TEST_F(Carousel, SettingTheSameSelectionOnlyReraisesIt) {
    Build({0, 60});
    auto changed = scene.Record(carousel->selectedObjectChanged);
    auto reselected = scene.Record(carousel->selectedObjectReselected);
    carousel->SetSelectedObject(carousel->selectedObject());
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_EQ(reselected.Count(), 1);
    // The count runs on from the start of recording: selecting Item(1) raises one change and
    // clearing raises the second.
    carousel->SetSelectedObject(Item(1));
    carousel->ClearCenterObject();
    EXPECT_EQ(changed.Count(), 2);
    EXPECT_FALSE(carousel->selectedObject());
}

TEST_F(Carousel, CentringAtOnceMovesInTheSameFrameAndLeavesTheCentredItem) {
    Build({0, 60, 120});
    Settle();
    carousel->CenterOnTransform(Item(2)->Node(), true);
    EXPECT_NEAR(panel->Node().LocalPosition().x, -120, 0.01f);
    // The clip offset moves opposite to the panel, so the clipped window stays where it was: -120
    // + 120 = 0.
    EXPECT_NEAR(panel->ClipOffset().x, 120, 0.01f);
    EXPECT_EQ(carousel->selectedObject(), Item(2));
    // The item is selected but was never glided to, so a tap on it glides and reports the selection.
    EXPECT_TRUE(carousel->CenterOnClosestChildAtPosition({TapAt(120), 0}));
    EXPECT_TRUE(carousel->characterWasClicked);

    SceneObject& stranger = Scene::Create("Stranger");
    carousel->CenterOnTransform(stranger.Node(), true);
    EXPECT_EQ(carousel->selectedObject(), Item(2)) << "not a child";
}

TEST(CenterOnChild, SwitchesItselfOffWithoutAPane) {
    TestScene scene;
    SceneObject& items = Scene::Create("Items");
    items.AddChild("Item");
    const auto carousel = items.Add<CenterOnChild>();
    // With no ScrollPane above it there is nothing to scroll, so the component turns itself off
    // and selects nothing, though it has a child.
    EXPECT_FALSE(carousel->Enabled());
    EXPECT_FALSE(carousel->selectedObject());
}

}  // namespace
}  // namespace zemlin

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
// On a phone 320 pixels wide one pixel is one unit, and the carousel starts 16 pixels in.
constexpr float TAP_MARGIN = 16;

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
        pane->staysInBounds = false;
        SceneObject& items = view.AddChild("Items");
        for (const float x : itemXs) {
            const Ref<Widget> item = items.AddChild("Item").Add<Widget>();
            item->SetSize(40, 40);
            item->Node().SetLocalPosition({x, 0, 0});
        }
        carousel = items.Add<CenterOnChild>();
    }

    Ref<SceneObject> Item(int index) const { return &carousel->Node().Children()[index]->Owner(); }

    bool Glides() const {
        const auto spring = pane->Owner().Get<Spring>();
        return spring && spring->Enabled();
    }

    void Settle() {
        ASSERT_TRUE(scene.RunUntil([this] { return !Glides(); }));
    }

    /// The screen pixel that falls on a panel x, with the view where it is.
    float TapAt(float x) const { return x - (panel->FinalClip().Centre().x - VIEW_WIDTH / 2) + TAP_MARGIN; }

    TestScene scene;
    Ref<Panel> panel;
    Ref<ScrollPane> pane;
    Ref<CenterOnChild> carousel;
};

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

TEST_F(Carousel, TapsScaleWithTheScreenAndTheKindOfDevice) {
    const struct {
        bool tablet;
        int selected;
    } cases[] = {{false, 2}, {true, 3}};
    for (const auto& [tablet, selected] : cases) {
        InFreshProcess([&] {
            Build({0, 60, 120, 250});
            Settle();
            Display::SetSize(768, 1024);
            if (tablet) {
                DeviceInfo::Instance().SetDeviceInfoForUnknownIpad();
            }
            // A tablet is 384 units wide with a margin of 48, a phone 320 with 16: pixel 596 falls at x = 200 on a
            // tablet, nearest 250, and at 182 on a phone, nearest 120.
            EXPECT_FALSE(carousel->CenterOnClosestChildAtPosition({596, 0})) << tablet;
            EXPECT_EQ(carousel->selectedObject(), Item(selected)) << tablet;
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
    EXPECT_FALSE(carousel->Enabled());
    EXPECT_FALSE(carousel->selectedObject());
}

}  // namespace
}  // namespace zemlin

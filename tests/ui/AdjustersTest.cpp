/*
 * Runs the components that fit the interface to the screen against small hand-built scenes. Most
 * bodies run through InFreshProcess and follow one path: set the display size where it matters,
 * build the objects, fill the fields, then activate or step the scene and compare positions, sizes
 * or depths. The display size comes before the scene because the expected numbers derive from it.
 * Some adjusters act during activation or inside a direct call, others only once a frame is
 * stepped, and each test waits accordingly.
 */
#include <gtest/gtest.h>

#include "../presentation/Authoring.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/adjusters/PanelDepthCorrector.h"
#include "ui/adjusters/PanelPixelFix.h"
#include "ui/adjusters/RootScaler.h"
#include "ui/adjusters/ScrollPanelPixelPerfect.h"
#include "ui/adjusters/ScrollViewHeightResizer.h"
#include "ui/adjusters/UICameraScreenClipping.h"

namespace zemlin {
namespace {

TEST(RootScaler, GivesTallScreensMoreHeightAtTheStandardWidth) {
    // The first four heights follow 320 * height / width, cut to a whole number and never below
    // 480. 1080x2160 gives 640, 540x960 gives 568.9 and so 568, and 768x1024 gives 426 and so 480.
    // 300x470 would come to 501 by that formula, yet 480 is expected, so the floor alone does not
    // explain that case.
    const struct {
        int width, height, manualHeight;
    } cases[] = {{1080, 2160, 640}, {768, 1024, 480}, {540, 960, 568}, {1080, 2340, 693}, {300, 470, 480}};
    for (const auto& [width, height, manualHeight] : cases) {
        EXPECT_EQ(RootScaler::ManualHeight(width, height), manualHeight) << width << "x" << height;
    }
    InFreshProcess([] {
        Display::SetSize(1080, 2160);
        TestScene scene;
        SceneObject& root = Scene::Create("UI Root");
        // Kept inactive while both components are added, so they come alive together. The height
        // is read right after activation with no step between, which means the scaler has to apply
        // it during activation.
        root.SetActive(false);
        const Ref<WidgetRoot> widgetRoot = root.Add<WidgetRoot>();
        root.Add<RootScaler>();
        root.SetActive(true);
        EXPECT_EQ(widgetRoot->Height(), 640);
    });
}

TEST(UICameraScreenClipping, NarrowsTheCameraToTheContentAndBack) {
    InFreshProcess([] {
        Display::SetSize(1304, 960);  // 480 units high: 652 units wide.
        TestScene scene;
        Scene::Create("UI Root").Add<WidgetRoot>()->SetHeight(480);
        SceneObject& cameraObject = Scene::Create("Camera");
        cameraObject.SetActive(false);
        const Ref<Camera> camera = cameraObject.Add<Camera>();
        const Ref<UICameraScreenClipping> clipping = cameraObject.Add<UICameraScreenClipping>();
        // Turned off before the object is activated, so that only the explicit calls below change
        // the viewport.
        SetField(*clipping, "_setClippingOnStart", false);
        cameraObject.SetActive(true);
        const Rect full{0, 0, 1, 1};
        camera->SetViewport(full);

        clipping->CalculateClipping(false);
        // Half of the 652 units is kept, 326, and centred: the margin on each side is (1 - 0.5) /
        // 2 = 0.25. The height stays whole because only the sides are cut.
        EXPECT_FLOAT_EQ(camera->Viewport().x, 0.25f);
        EXPECT_FLOAT_EQ(camera->Viewport().width, 0.5f);
        EXPECT_EQ(camera->Viewport().height, 1);
        clipping->ResetClipping();
        EXPECT_EQ(camera->Viewport(), full);

        // A second clip remembers the clipped rectangle, so one reset leaves it clipped.
        clipping->CalculateClipping(true);
        clipping->CalculateClipping(false);
        clipping->ResetClipping();
        EXPECT_NE(camera->Viewport(), full);
    });
}

TEST(UICameraScreenClipping, SaysWhatItLacks) {
    InFreshProcess([] {
        TestScene scene;
        CapturedConsole console;
        scene.Add<UICameraScreenClipping>();
        scene.Step();
        EXPECT_EQ(console.CountOf("The UICameraScreenClipping script is not attached to a Camera"), 1);
        // This component sits beside a Camera, so it gets past the first check and reports the
        // next thing missing, the root. Each message is expected once.
        scene.Add<Camera>()->Owner().Add<UICameraScreenClipping>();
        scene.Step();
        EXPECT_EQ(console.CountOf("UIRoot doesn't exist."), 1);
    });
}

TEST(PanelPixelFix, RoundsThePanelAndItsClipToWholeUnits) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Panel> panel = scene.Add<Panel>();
        panel->Node().SetLocalPosition({3.5f, 4.5f, 2});
        panel->SetClipRegion({0.5f, 1.5f}, {200.4f, 99.6f});
        scene.Add<PanelPixelFix>()->panel = panel;
        scene.Step();
        // Halves go to the even neighbour: 3.5 becomes 4 and 4.5 also becomes 4. The clip centre
        // shows the same, with 0.5 going to 0 and 1.5 to 2, while 200.4 and 99.6 simply go to the
        // nearest unit. The depth coordinate 2 passes through unchanged.
        EXPECT_EQ(panel->Node().LocalPosition(), Vec3(4, 4, 2));
        EXPECT_EQ(panel->ClipCentre(), Vec2(0, 2));
        EXPECT_EQ(panel->ClipSize(), Vec2(200, 100));
    });
}

TEST(ScrollPanelPixelPerfect, LetsAListRestOnAWholePixel) {
    InFreshProcess([] {
        Display::SetSize(320, 480);  // A unit a pixel.
        TestScene scene;
        SceneObject& root = Scene::Create("UI Root");
        root.Add<WidgetRoot>()->SetHeight(480);
        SceneObject& list = root.AddChild("List");
        list.Add<Panel>();
        list.Add<ScrollPane>();
        list.Add<ScrollPanelPixelPerfect>();
        scene.Step();
        // Moved only after a first step, so the list is already running when it lands between
        // pixels. With 480 units on 480 pixels the nearest whole pixel to 10.3 is 10.
        list.Node().SetLocalPosition({0, 10.3f, 0});
        scene.Step(2);
        EXPECT_FLOAT_EQ(list.Node().LocalPosition().y, 10);
    });
}

TEST(PanelDepthCorrector, PutsThePanelJustAboveItsParentOnTheNextFrame) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& popup = Scene::Create("Popup");
        popup.Add<Panel>()->SetDepth(40);
        const Ref<Panel> inner = popup.AddChild("Models").Add<Panel>();
        const Ref<PanelDepthCorrector> corrector = inner->Owner().Add<PanelDepthCorrector>();
        SetField(*corrector, "_targetPanel", inner);
        corrector->CorrectNow();
        // CorrectNow does not change the depth within the call, so it still reads 0 here. After
        // the frames stepped below it is one more than the parent panel's 40.
        EXPECT_EQ(inner->Depth(), 0);
        scene.Step(2);
        EXPECT_EQ(inner->Depth(), 41);
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

TEST(ScrollViewHeightResizer, GivesTheListWhatTheFixedPartsLeaveAndBlocksTheRest) {
    InFreshProcess([] {
        Display::SetSize(540, 960);
        TestScene scene;
        SceneObject& root = Scene::Create("UI Root");
        root.Add<WidgetRoot>()->SetHeight(640);
        SceneObject& screen = root.AddChild("Screen");
        // The screen stays off until every field is set, because the resizer lays the list out
        // when it starts.
        screen.SetActive(false);
        const Ref<Panel> list = screen.AddChild("List").Add<Panel>();
        list->SetClips(true);
        list->SetClipRegion({12, 0}, {300, 100});
        SceneObject& grid = list->Owner().AddChild("Grid");
        grid.Node().SetLocalPosition({0, 55, 0});
        SceneObject& drag = screen.AddChild("Drag");
        SceneObject& bar = screen.AddChild("Bar");
        const Ref<Widget> track = bar.Add<Widget>();
        const Ref<Widget> thumb = bar.AddChild("Thumb").Add<Widget>();
        const Ref<ScrollViewHeightResizer> resizer = screen.Add<ScrollViewHeightResizer>();
        SetField(*resizer, "_scrollBar", Ref<SceneObject>(&bar));
        SetField(*resizer, "_scrollCollider", Ref<SceneObject>(&drag));
        SetField(*resizer, "_scrollPanel", list);
        SetField(*resizer, "_grid", Ref<SceneObject>(&grid));
        // The root is 640 units high, so 640 - 140 leaves 500 for the list. Its centre is half the
        // root plus the offset, 320 - 20 = 300, and the bar stands at 640 - 60 = 580.
        SetField(*resizer, "_staticObjectsHeight", 140.0f);
        SetField(*resizer, "_centerOffset", -20.0f);
        SetField(*resizer, "_topStaticObjectsHeight", 60.0f);
        SetField(*resizer, "_addTopCollider", true);
        SetField(*resizer, "_addBottomcollider", true);
        // Recording begins before activation so that the layout made at start is counted too. That
        // one and the requested one below make the two expected calls.
        const auto rearranged = scene.Record(resizer->onRearrangedScrollView);
        screen.SetActive(true);
        scene.Step();

        // Only the vertical part of the clip is rewritten; the centre's 12 and the width of 300
        // are kept. The grid's earlier offset of 55 is cleared to 0.
        EXPECT_EQ(list->ClipCentre(), Vec2(12, 300));
        EXPECT_EQ(list->ClipSize(), Vec2(300, 500));
        EXPECT_EQ(grid.Node().LocalPosition().y, 0);
        EXPECT_EQ(drag.Node().LocalPosition().y, 300);
        EXPECT_EQ(drag.Node().LocalScale().y, 500);
        EXPECT_EQ(track->Height(), 500);
        EXPECT_EQ(thumb->Height(), 500);
        EXPECT_EQ(bar.Node().LocalPosition().y, 580);
        // The drag area spans 50 to 550; the screen is 960 pixels high.
        const Ref<SceneObject> top = Scene::Find("UI Root/Screen/TopScrollBlocker");
        const Ref<SceneObject> bottom = Scene::Find("UI Root/Screen/BottomScrollBlocker");
        ASSERT_TRUE(top && bottom);
        EXPECT_EQ(top->Node().LocalPosition().y, (960 + 550) / 2.0f);
        EXPECT_EQ(top->Node().LocalScale(), Vec3(540, 960 - 550, 1));
        EXPECT_EQ(bottom->Node().LocalPosition().y, 25);
        EXPECT_EQ(bottom->Node().LocalScale(), Vec3(540, 50, 1));

        // The flag is picked up on the next step and repeats the whole layout. The child count
        // afterwards shows that a repeat does not pile up further blockers.
        resizer->rearrange = true;
        scene.Step();
        EXPECT_EQ(rearranged.Count(), 2);
        EXPECT_EQ(screen.Node().Children().size(), 5U);  // List, drag area, bar and one pair of blockers.
    });
}

}  // namespace
}  // namespace zemlin

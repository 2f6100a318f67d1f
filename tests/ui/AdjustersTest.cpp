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
#include "ui/adjusters/UICameraScreenClipping.h"

namespace zemlin {
namespace {

TEST(RootScaler, GivesTallScreensMoreHeightAtTheStandardWidth) {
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
        SetField(*clipping, "_setClippingOnStart", false);
        cameraObject.SetActive(true);
        const Rect full{0, 0, 1, 1};
        camera->SetViewport(full);

        clipping->CalculateClipping(false);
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
        EXPECT_EQ(inner->Depth(), 0);
        scene.Step(2);
        EXPECT_EQ(inner->Depth(), 41);
    });
}

}  // namespace
}  // namespace zemlin

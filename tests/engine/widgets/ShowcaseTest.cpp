/*
 * Renders the showcase popup at two screen widths, saves each picture, and limits the draw calls
 * of the frame. Afterwards it checks that the labels still show their whole text.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "support/TestScene.h"

namespace engine {
namespace {

/// The pictures are left beside the test program, to be looked at after a change to the kit.
TEST(InterfaceKit, ShowsAPopupWithEveryTextWholeInFewDraws) {
    TestScene scene;
    const HeadlessContext context;
    scene.Spawn<SceneObject>("Showcase");
    for (const int width : {540, 1080}) {
        // Multiplying before dividing keeps the integer ratio exact: 540 * 16 / 9 = 960.
        Display::SetSize(width, width * 16 / 9);
        scene.Step();
        Files::Write(Format("{0}/showcase-{1}.png", Folders::Program(), width), Graphics::Screenshot().EncodePng());
        EXPECT_LE(Graphics::LastFrame().draws, 6);
    }

    const auto labels = Scene::FindAll<Label>();
    // Without labels the loop below would pass without checking anything.
    ASSERT_FALSE(labels.empty());
    for (const Ref<Label>& label : labels) {
        EXPECT_FALSE(label->IsCutShort()) << label->Text();
        // Text may shrink to fit by a fifth at most, for instance from 20 to 16.
        EXPECT_GE(label->FinalFontSize(), label->FontSize() * 0.8) << label->Text();
    }
}

}  // namespace
}  // namespace engine

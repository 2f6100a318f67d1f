/*
 * Drives the debug interface and the debug lines on a Stage and checks the clicks they report or
 * the pixels they leave. A test hands its drawing code to OnGui, and DebugGui::Update then runs it
 * for a pointer position and button state. GUI rectangles count y down from the top, while clicks
 * and picture pixels count it up from the bottom, so GUI y 20 on a 200-pixel stage is 180 in a
 * click.
 */
#include <vector>

#include "Pixels.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/render/debug/DebugLines.h"
#include "scenes/Stage.h"

namespace engine {
namespace {

/// Subscribed for as long as it is held.
template <class Function>
Shared<Object> OnGui(Function function) {
    // This object is only the key of the subscription. The caller must keep the result, or nothing
    // stays subscribed.
    const Shared<Object> owner = MakeShared<Object>();
    DebugGui::OnGui().Add(owner.Get(), function);
    return owner;
}

// Lets the pointer rest on the point before it is pressed and released, so that the interface sees
// a whole click.
void Click(Vec2 point) {
    for (const bool pressed : {false, false, true, false}) {
        DebugGui::Update(point, pressed);
    }
}

TEST(DebugGui, ButtonsAreLaidOutAndClickedWithoutAContext) {
    Stage stage(200, 200);
    std::string clicks;
    const auto screen = OnGui([&] {
        DebugGui::BeginArea({0, 0, 200, 100});
        DebugGui::BeginGroup(GuiDirection::Across);
        clicks += DebugGui::Button("Same", {80, 40}) ? "left " : "";
        clicks += DebugGui::Button("Same", {80, 40}) ? "right " : "";
        DebugGui::End();
        clicks += DebugGui::Button("Below", {0, 40}) ? "below " : "";
    });
    // From the top these lie at y 20, 20, 65 and 180: the second button, the first, the wide one
    // beneath, and a spot below the 100-pixel area that must answer nothing.
    Click({130, 180});
    Click({40, 180});
    Click({190, 135});
    Click({100, 20});
    EXPECT_EQ(clicks, "right left below ");
}

TEST(DebugGui, LowerDepthsLieOnTopInTheirTintsAndNothingIsLeftBehind) {
    Stage stage(200, 200);
    auto screen = OnGui([] {
        for (const Color32 color : {RED, GREEN}) {
            DebugGui::SetBackgroundTint(color.ToColor().WithAlpha(10));
            // Red comes first, at the starting depth, and green second, at depth 1; if call order
            // decided, green would cover red.
            DebugGui::ButtonAt({0, 0, color == RED ? 50.0f : 100.0f, 50}, "");
            DebugGui::SetDepth(1);
        }
    });
    DebugGui::Update({}, false);
    const Image picture = stage.Picture();
    EXPECT_GT(picture.At(25, 175).r, 40);
    EXPECT_EQ(picture.At(25, 175).g, 0);
    EXPECT_GT(picture.At(75, 175).g, 40);
    EXPECT_TRUE(Shows(picture, 25, 25, BLACK));

    screen = nullptr;
    DebugGui::Update({}, false);
    EXPECT_EQ(Graphics::MeasureFrame().draws, 0);
}

TEST(DebugGui, AScrollingRegionAnswersWhereTheUserDraggedIt) {
    Stage stage(200, 200);
    Vec2 position(0, 50);
    const auto screen = OnGui([&] {
        position = DebugGui::BeginScrolling(position);
        DebugGui::Button("Tall", {100, 1000});
    });
    Click({20, 20});
    EXPECT_EQ(position, Vec2(0, 50));
    // On the scroll bar at the right edge, 180 pixels down a 200-pixel view, so the position jumps
    // far along.
    Click({194, 20});
    EXPECT_GT(position.y, 500);
}

/// Where text lit the picture, in picture pixels.
struct Ink {
    // The limits start inverted: the first lit pixel replaces all four, and an unlit picture gives
    // a negative height.
    int left = Image::MAX_SIDE;
    int right = -1;
    int top = Image::MAX_SIDE;
    int bottom = -1;
};

Ink InkOf(const Image& picture) {
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).r > 128) {
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y)};
            }
        }
    }
    return ink;
}

TEST(DebugGui, TextTakesItsSizeInPixelsAndCanStandInTheMiddle) {
    const struct {
        float fontSize;
        bool centred;
    } cases[] = {{0, false}, {40, false}, {40, true}};
    std::vector<Ink> inks;
    for (const auto& [fontSize, centred] : cases) {
        Stage stage(300, 200);
        const auto screen = OnGui([&] {
            DebugGui::SetFontSize(fontSize);
            DebugGui::SetTextCentred(centred);
            DebugGui::BeginArea({0, 0, 300, 200}, "HH\nH");
            DebugGui::End();
        });
        DebugGui::Update({}, false);
        inks.push_back(InkOf(stage.Picture()));
    }
    const int smallHeight = inks[0].bottom - inks[0].top;
    const int largeHeight = inks[1].bottom - inks[1].top;
    EXPECT_GT(smallHeight, 0);
    EXPECT_GT(largeHeight, 2 * smallHeight) << "two lines of 40 pixels stand well above two of the usual 13";
    EXPECT_LT(inks[1].left, 20);
    // Each line on its own: the single letter's line sits in the middle, so the ink starts left of the middle
    // and ends right of it.
    EXPECT_LT(inks[2].left, 150);
    EXPECT_GT(inks[2].right, 150);
    EXPECT_GT(inks[2].left, 100);
}

TEST(DebugLines, LastOneFrame) {
    Stage stage;
    stage.AddFlatCamera();
    DebugLines::Add({-40, 10, 0}, {40, 10, 0}, RED.ToColor());
    // World y 10 is row 60. Taking pictures does not use up the line's frame; RunFrames does.
    EXPECT_TRUE(Shows(stage.Picture(), 50, 60, RED));
    EXPECT_TRUE(Shows(stage.Picture(), 50, 62, BLACK));
    stage.RunFrames(1);
    EXPECT_TRUE(Shows(stage.Picture(), 50, 60, BLACK));
}

}  // namespace
}  // namespace engine

/*
 * Checks that GUI scope objects set a value when built and put the earlier one back when
 * destroyed, and that nested layout scopes keep a scroll position steady across frames.
 */
#include <gtest/gtest.h>

#include "foundation/gui/GuiScopes.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// The starting colour is read rather than assumed. Two different colours show that the inner scope
// restores the outer one's value and not the default.
template <class Scope>
void ExpectNesting(Color (*current)()) {
    const Color before = current();
    {
        const Scope outer(RED);
        {
            const Scope inner(BLUE);
            EXPECT_EQ(current(), BLUE);
        }
        EXPECT_EQ(current(), RED);
    }
    EXPECT_EQ(current(), before);
}

TEST(GuiScopes, EachPutsBackWhatItFound) {
    ExpectNesting<GUIColor>(&DebugGui::Tint);
    ExpectNesting<GUIBackgroundColor>(&DebugGui::BackgroundTint);
    ExpectNesting<GUIContentColor>(&DebugGui::ContentTint);
    ExpectNesting<GizmosColor>(&DebugLines::PenColor);

    const GUIDepth outer(3);
    // Builds a scope of depth -1 and destroys it at once, so the depth has to be 3 again.
    std::optional<GUIDepth>(std::in_place, -1).reset();
    EXPECT_EQ(DebugGui::Depth(), 3);
}

TEST(GuiScopes, AScrollViewAmongGroupsReportsWhereItStands) {
    // Static, so that the handler can reach it without capturing anything.
    static Vec2 scroll(0, 50);
    TestScene scene;
    DebugGui::OnGui().Add([] {
        const GUIArea area({0, 0, 300, 300}, "Log", "box");
        {
            const GUIHorizontal row;
            DebugGui::Label("Filter");
        }
        const GUIScrollView view(scroll, {200, 100});
        const GUIVertical column("box", {});
        for (int line = 0; line < 20; ++line) {
            DebugGui::Label("A line");
        }
        scroll = view.Scroll;
    });
    scene.Step(5);
    EXPECT_EQ(scroll, Vec2(0, 50));

    // Twenty lines overflow the view's height of 100, but by far less than 5000, so the position
    // has to be pulled back to the end of the content.
    scroll.y = 5000;
    scene.Step(5);
    EXPECT_GT(scroll.y, 50);
    EXPECT_LT(scroll.y, 5000);
}

}  // namespace
}  // namespace zemlin

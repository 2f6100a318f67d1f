/*
 * Checks how widgets get their size and place: through the root's unit scale, pivots, anchors to
 * other nodes, and containers that arrange their children. Each test builds its own Easel, puts
 * widgets on its panel, changes one of them, and compares rectangles in the space of a chosen
 * node. Rectangles read left, bottom, width, height, with y pointing up. Some expectations follow
 * directly on a setter and some only after Step, and that difference is part of what is checked:
 * it tells which changes act inside the call and which wait for a frame.
 */
#include <gtest/gtest.h>

#include "Easel.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/SideAnchor.h"
#include "engine/widgets/layout/WidgetGrid.h"
#include "engine/widgets/layout/WidgetTable.h"

namespace engine {
namespace {

// A height of 480 units holds as long as it leaves at least 320 units of width. At 540x960 it
// would leave only 270, so the width is fixed at 320 instead and the height becomes 320 * 960 /
// 540 = 568.9, cut to 568.
TEST(WidgetRoot, Is480HighOr320WideOnTallScreens) {
    Easel easel;
    const struct {
        int width, height, units;
    } screens[] = {{768, 1024, 480}, {640, 960, 480}, {540, 960, 568}, {1080, 2160, 640}};
    for (const auto& [width, height, units] : screens) {
        Display::SetSize(width, height);
        easel.Step();
        EXPECT_EQ(easel.root->Height(), units);
        // The panel's top right corner has to land on the pixel (width, height), so the panel
        // covers the screen whichever side sets the scale.
        EXPECT_NEAR(Camera::All()[0]->WorldToScreen(easel.panel->WorldPoint(Pivot::TopRight)).x, width, 0.01);
        EXPECT_NEAR(Camera::All()[0]->WorldToScreen(easel.panel->WorldPoint(Pivot::TopRight)).y, height, 0.01);
    }
}

TEST(Widget, KeepsItsRectangleWhenItsPivotChangesAndGrowsAwayFromIt) {
    Easel easel;
    const auto widget = easel.Put({10, 20}, {40, 30});
    const auto box = widget->Owner().Add<BoxCollider>();
    widget->SetFitsCollider(true);
    const auto resized = easel.Record(widget->OnResized);

    // The rectangle stays where it was, so the node itself has to move from the centre (10, 20) to
    // the corner (-10, 35).
    widget->SetPivot(Pivot::TopLeft);
    EXPECT_EQ(RectOf(widget, easel.panel->Node()), (Rect{-10, 5, 40, 30}));

    // Width drives height at 40:30, so a width of 80 gives a height of 60. The top left corner
    // stays at y = 35 and the bottom drops to 35 - 60 = -25. The collider's centre is relative to
    // the node, now at that corner, hence (40, -30).
    widget->LockAspect(AspectLock::FromWidth, widget->AspectRatio());
    widget->SetWidth(80);
    EXPECT_EQ(RectOf(widget, easel.panel->Node()), (Rect{-10, -25, 80, 60}));
    EXPECT_EQ(box->Centre(), Vec3(40, -30, 0));
    EXPECT_EQ(Vec2(box->Size()), Vec2(80, 60));
    // One event covers both the width and the height that follows it, and the pivot change reports
    // none.
    EXPECT_EQ(resized.Count(), 1);
}

TEST(Anchors, FollowTheirTargetInsideTheCallThatResizesIt) {
    Easel easel;
    const auto frame = easel.Put({}, {100, 100});
    const auto filling = easel.Put({}, {1, 1}, frame);
    // The offsets go left, bottom, right, top, each from the matching edge of the target.
    filling->AnchorTo(frame->Node(), 10, 10, -10, -20);
    const auto badge = easel.Put({}, {8, 8});
    badge->SetAnchor(Edge::Left, {filling->Node(), 1, 2});

    // No Step follows, so the whole chain has to resolve inside SetSize. The frame spans -100 to
    // 100 by -30 to 30, which gives the filling -90 to 90 by -20 to 10. The badge hangs on the
    // filling's right edge: 90 + 2 = 92. With only its left edge anchored, it keeps its size and
    // height.
    frame->SetSize(200, 60);
    EXPECT_EQ(RectOf(filling, frame->Node()), (Rect{-90, -20, 180, 30}));
    EXPECT_EQ(RectOf(badge, frame->Node()), (Rect{92, -4, 8, 8}));

    filling->SetAnchorOffset(Edge::Top, 0);
    EXPECT_EQ(filling->Height(), 50);
}

TEST(Anchors, KeepWhatCodeDoesToAnAnchoredWidget) {
    Easel easel;
    const auto widget = easel.Put({}, {1, 1});
    widget->AnchorTo(easel.root->Node());
    EXPECT_EQ(widget->Size(), glm::ivec2(320, 480));

    // An anchored widget can still be sized and moved by hand: the next frame must not pull it
    // back to the root's 320x480. The left edge ends at -50 + 7 and the bottom at -25 - 3.
    widget->SetSize(100, 50);
    widget->MoveBy({7, -3});
    easel.Step();
    EXPECT_EQ(RectOf(widget, easel.panel->Node()), (Rect{-43, -28, 100, 50}));
}

TEST(Anchors, ResolveWhenTheirTimingSays) {
    Easel easel;
    const auto target = easel.Put({}, {10, 10});
    std::vector<Ref<Widget>> followers;
    // The order matters to `places`, whose x, y and z stand for Always, OnEnable and OnDemand. The
    // three catch up one at a time: with the frame, when the panel is switched on again, and on
    // the explicit UpdateAnchors.
    for (const AnchorTiming timing : {AnchorTiming::Always, AnchorTiming::OnEnable, AnchorTiming::OnDemand}) {
        followers.push_back(easel.Put({}, {1, 1}));
        followers.back()->SetAnchorTiming(timing);
        followers.back()->AnchorTo(target->Node());
    }
    const auto places = [&] {
        return Vec3(followers[0]->Node().LocalPosition().x, followers[1]->Node().LocalPosition().x,
                    followers[2]->Node().LocalPosition().x);
    };
    easel.Step();

    target->Node().SetLocalPosition({5, 0, 0});
    easel.Step();
    EXPECT_EQ(places(), Vec3(5, 0, 0));
    easel.panel->Owner().SetActive(false);
    easel.panel->Owner().SetActive(true);
    EXPECT_EQ(places(), Vec3(5, 5, 0));
    Widgets::UpdateAnchors(easel.panel->Node());
    EXPECT_EQ(places(), Vec3(5, 5, 5));
}

// A target without a widget counts as a point, so the follower shrinks to 0x0 at (30, 40). Once
// the target has a widget of 20x16, the follower takes its rectangle, and it falls back to the
// point when that widget is destroyed. What the target carries therefore can't be looked up once
// and kept.
TEST(Anchors, MeasureFromWhatTheirTargetHasNow) {
    Easel easel;
    SceneObject& target = easel.panel->Owner().AddChild("Target");
    target.Node().SetLocalPosition({30, 40, 0});
    const auto follower = easel.Put({}, {10, 10});
    follower->AnchorTo(target.Node());
    easel.Step();
    EXPECT_EQ(RectOf(follower, easel.panel->Node()), (Rect{30, 40, 0, 0}));

    const auto widget = target.Add<Widget>();
    widget->SetSize(20, 16);
    easel.Step();
    EXPECT_EQ(RectOf(follower, easel.panel->Node()), (Rect{20, 32, 20, 16}));

    Destroy(widget);
    easel.Step(2);
    EXPECT_EQ(RectOf(follower, easel.panel->Node()), (Rect{30, 40, 0, 0}));
}

TEST(Anchors, SurviveCirclesAndAScaleOfZero) {
    Easel easel;
    const auto popup = easel.Put({}, {100, 100});
    const auto one = easel.Put({}, {10, 10}, popup);
    const auto other = easel.Put({}, {10, 10}, popup);
    const auto filling = easel.Put({}, {10, 10}, one);
    // Each of the two waits for the other, so resolving has to end without a settled answer. The
    // scale of zero has no inverse, yet the size of the filling must still come out as 100x100.
    one->AnchorTo(other->Node());
    other->AnchorTo(one->Node());
    filling->AnchorTo(popup->Node());

    popup->Node().SetLocalScale(Vec3(0));
    easel.Step(2);
    EXPECT_EQ(filling->Size(), glm::ivec2(100, 100));
}

TEST(Anchors, PlaceAClipRegionThatThenStaysPutWhileItScrolls) {
    Easel easel;
    const auto frame = easel.Put({0, 30}, {100, 200});
    const auto list = easel.PutClip({1, 1});
    list->AnchorTo(frame->Node());
    const auto moves = easel.Record(list->OnClipMoved);

    // The node's move and the clip offset cancel out, as they do in scrolling, so the visible
    // region stays centred on y = 30. It reaches up to 30 + 100 = 130, which is why 129 shows and
    // 131 doesn't.
    list->Node().SetLocalPosition({0, 33.3f, 0});
    list->SetClipOffset({0, -33.3f});
    easel.Step(2);
    EXPECT_EQ(list->ClipCentre(), Vec2(0, 30));
    EXPECT_EQ(list->ClipSize(), Vec2(100, 200));
    EXPECT_EQ(moves.Count(), 1);
    EXPECT_TRUE(list->Shows(easel.panel->Node().PointToWorld({0, 129, 0})));
    EXPECT_FALSE(list->Shows(easel.panel->Node().PointToWorld({0, 131, 0})));
}

TEST(SideAnchor, PutsItsObjectOnAPointOfTheScreenOrAContainer) {
    Easel easel;
    const auto anchor = easel.panel->Owner().AddChild("Corner").Add<SideAnchor>();
    anchor->side = Pivot::TopRight;
    anchor->offset = {-5, -5};
    easel.Step();
    // The corner of the 320x480 screen is (160, 240) from its centre. The container's corner is
    // (10 + 10, 10 + 20) = (20, 30). The offset of -5 is added to both.
    EXPECT_EQ(anchor->Node().LocalPosition(), Vec3(155, 235, 0));

    anchor->container = easel.Put({10, 10}, {20, 40})->Node();
    anchor->Reposition();
    EXPECT_EQ(anchor->Node().LocalPosition(), Vec3(15, 25, 0));
}

TEST(Widgets, MeasureASubtreeInAnyNodesSpace) {
    Easel easel;
    const auto group = easel.Put({100, 0}, {10, 10});
    group->Node().SetLocalScale(Vec3(2));
    easel.Put({20, 0}, {10, 30}, group);
    easel.Put({-50, 0}, {10, 10}, group)->Owner().SetActive(false);
    easel.Put({0, 99}, {10, 10}, group)->SetEnabled(false);
    // The large widget counts only as far as its clip region shows it: 4x40, so y runs from -20 to
    // 20. The right edge of 25 comes from the child at 20 with half its width of 10. In panel
    // space the scale of 2 and the shift of 100 turn -5 to 25 into 90 to 150.
    easel.Put({}, {500, 500}, easel.PutClip({4, 40}, group));

    EXPECT_EQ(Widgets::Measure(group->Node(), group->Node()), Bounds::Between({-5, -20, 0}, {25, 20, 0}));
    EXPECT_EQ(Widgets::Measure(group->Node(), easel.panel->Node()), Bounds::Between({90, -40, 0}, {150, 40, 0}));
    EXPECT_EQ(Widgets::Measure(group->Node(), group->Node(), Inactive::Include).Min().x, -55);

    const auto badge = easel.Put({}, {10, 10}, group);
    // The badge is inactive when the group grows, yet it has to be measured at its anchored place:
    // the group's new right edge at 100, plus its own width of 10.
    badge->SetAnchor(Edge::Left, {group->Node(), 1});
    badge->Owner().SetActive(false);
    group->SetWidth(200);
    EXPECT_EQ(Widgets::Measure(group->Node(), group->Node(), Inactive::Include).Max().x, 110);
}

TEST(WidgetGrid, PlacesActiveChildrenInOrder) {
    Easel easel;
    const auto grid = easel.panel->Owner().AddChild("Grid").Add<WidgetGrid>();
    grid->cellSize = {80, 30};
    grid->perLine = 2;
    for (int index = 0; index < 4; ++index) {
        easel.Put({1, 1}, {10, 10}, grid)->Owner().SetActive(index != 1);
    }
    const auto placeOf = [&](int index) { return Vec2(grid->Node().Child(index).LocalPosition()); };

    easel.Step();
    // The inactive child keeps its old place and uses up no cell, so child 2 takes the second cell
    // and child 3 starts the next line.
    EXPECT_EQ(placeOf(1), Vec2(1, 1));
    EXPECT_EQ(placeOf(2), Vec2(80, 0));
    EXPECT_EQ(placeOf(3), Vec2(0, -30));

    // Vertical lines fill downwards first, giving (0, 0), (0, -30) and (80, 0). Centring the 80x30
    // span of those places shifts them by (-40, 15).
    grid->pivot = Pivot::Centre;
    grid->vertical = true;
    grid->Reposition();
    EXPECT_EQ(placeOf(2), Vec2(-40, -15));
    EXPECT_EQ(placeOf(3), Vec2(40, 15));
}

TEST(WidgetTable, SizesColumnsAndRowsByTheirLargestChild) {
    Easel easel;
    const auto table = easel.panel->Owner().AddChild("Table").Add<WidgetTable>();
    table->columns = 2;
    table->padding = {2, 1};
    const Ref<Widget> cells[] = {easel.Put({}, {10, 10}, table), easel.Put({}, {20, 30}, table),
                                 easel.Put({}, {40, 6}, table)};
    // Padding lies on both sides of a cell. The first column is 2 + 40 + 2 = 44 wide, so the
    // second cell starts at 44 + 2 = 46. The first row is 1 + 30 + 1 = 32 high, so the third
    // cell's top is at -33 and its bottom at -39.
    table->Reposition();
    EXPECT_EQ(RectOf(cells[0], table->Node()), (Rect{2, -11, 10, 10}));
    EXPECT_EQ(RectOf(cells[1], table->Node()), (Rect{46, -31, 20, 30}));
    EXPECT_EQ(RectOf(cells[2], table->Node()), (Rect{2, -39, 40, 6}));
}

}  // namespace
}  // namespace engine

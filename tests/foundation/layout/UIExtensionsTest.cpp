/*
 * Checks how widgets are lined up, centred and sized, and how a mesh seen by one camera is
 * measured, scaled and placed over a widget seen by another. AddWidget builds the children and
 * LowEdges reads them back in the parent's space, so the row and column tests compare visible
 * edges rather than pivots. The model tests share the ModelOverWidget fixture, whose two cameras
 * give simple ratios between pixels, interface units and model units. Calls within a test build on
 * each other, since the layout or scale left by one call is the input of the next.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/WidgetGrid.h"
#include "engine/widgets/layout/WidgetTable.h"
#include "foundation/GameHooks.h"
#include "foundation/layout/IgnoreLayout.h"
#include "foundation/layout/UIExtensions.h"
#include "foundation/layout/WidgetUtils.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

constexpr int MODEL_LAYER = 9;

Ref<Widget> AddWidget(Transform& parent, int width, int height, Vec2 at = {}) {
    // The widget gets an object of its own under the parent, so callers can deactivate it or mark
    // it with IgnoreLayout without touching its siblings.
    const Ref<Widget> widget = parent.Owner().AddChild("Widget").Add<Widget>();
    widget->SetSize(width, height);
    widget->Node().SetLocalPosition(Vec3(at, 0));
    return widget;
}

/// The left (0) or bottom (1) edge of each child.
std::vector<float> LowEdges(const Transform& parent, int axis) {
    std::vector<float> edges;
    for (const Transform* child : parent.Children()) {
        edges.push_back(Widgets::Measure(*child, parent).Min()[axis]);
    }
    // Skipped children are listed too, in child order, so the tests can show that a layout left
    // them alone.
    return edges;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(UIExtensions, LinesUpARowByItsChildrensEdges) {
    TestScene scene;
    Transform& row = Scene::Create("Row").Node();
    // An empty row is not reported as 0: centring returns minus one spacing, the result of no
    // widths and -1 gaps, and aligning returns plus one.
    EXPECT_EQ(UIExtensions::CenterChildrenHorizontally(row, 10), -10);
    EXPECT_EQ(UIExtensions::AlignChildrenHorizontally(row, 10, true), 10);

    // The pivot on the right edge and the height of 7 are there to show that alignment goes by
    // edges and leaves y untouched.
    AddWidget(row, 100, 10, {0, 7})->SetPivot(Pivot::Right);
    AddWidget(row, 50, 10);
    AddWidget(row, 8, 10)->Owner().SetActive(false);
    AddWidget(row, 100, 10);

    // The inactive widget of width 8 takes no room: 100 + 50 + 100 and two gaps of 10 make 270.
    // The row therefore starts at -135, and the next edges are -135 + 100 + 10 = -25 and -25 + 50
    // + 10 = 35. The skipped widget stays at -4.
    EXPECT_EQ(UIExtensions::CenterChildrenHorizontally(row, 10), 270);
    EXPECT_THAT(LowEdges(row, 0), ElementsAre(-135, -25, -4, 35));
    // With false the row ends at 0 and with true it starts there. The children keep their order
    // from left to right in both cases.
    EXPECT_EQ(UIExtensions::AlignChildrenHorizontally(row, 10, false), 270);
    EXPECT_THAT(LowEdges(row, 0), ElementsAre(-270, -160, -4, -100));
    EXPECT_EQ(UIExtensions::AlignChildrenHorizontally(row, 10, true), 270);
    EXPECT_THAT(LowEdges(row, 0), ElementsAre(0, 110, -4, 170));
    EXPECT_EQ(row.Child(0).LocalPosition().y, 7);

    // Here the real widths do not matter. Three active children in slots of 20 with gaps of 5 take
    // 70, and the slot centres are -25, 0 and 25.
    EXPECT_EQ(UIExtensions::CenterTransformsHorizontalFixedWidth(row.Children(), 20, 5), 70);
    EXPECT_EQ(row.Child(3).LocalPosition().x, 25);

    row.Child(1).Owner().Add<IgnoreLayout>();
    // IgnoreLayout takes the middle widget out of the row as well, which leaves 100 + 10 + 100.
    EXPECT_EQ(UIExtensions::CenterChildrenHorizontally(row, 10), 210);
}

TEST(UIExtensions, LinesUpAColumnWithItsFirstChildOnTop) {
    TestScene scene;
    Transform& column = Scene::Create("Column").Node();
    // The vertical methods, unlike the horizontal ones, still count a child with IgnoreLayout: the
    // total is 40 + 5 + 20 = 65. With false the column stands on 0, with true it hangs from 0, and
    // the first child is on top either way.
    AddWidget(column, 10, 40)->Owner().Add<IgnoreLayout>();
    AddWidget(column, 10, 20);

    EXPECT_EQ(UIExtensions::AlignChildrenVertically(column, 5, false), 65);
    EXPECT_THAT(LowEdges(column, 1), ElementsAre(25, 0));
    EXPECT_EQ(UIExtensions::AlignChildrenVertically(column, 5, true), 65);
    EXPECT_THAT(LowEdges(column, 1), ElementsAre(-40, -65));
    EXPECT_EQ(UIExtensions::CenterChildrenVertically(column, 5), 65);
    EXPECT_THAT(LowEdges(column, 1), ElementsAre(-7.5f, -32.5f));
}

TEST(UIExtensions, CentresAGridAndATable) {
    TestScene scene;
    const auto grid = scene.Add<WidgetGrid>();
    grid->cellSize.x = 80;
    for (int index = 0; index < 5; ++index) {
        AddWidget(grid->Node(), 10, 10)->Owner().SetActive(index > 0);
    }
    UIExtensions::CenterAlignOnZero(*grid);
    // The grid moves left by half the distance between its first and last cell centres. Four
    // active children give 3 * 80 / 2 = 120, and once inactive ones count too, five give 4 * 80 /
    // 2 = 160.
    EXPECT_EQ(grid->Position().x, -120);
    grid->skipsInactive = false;
    UIExtensions::CenterAlignOnZero(*grid);
    EXPECT_EQ(grid->Position().x, -160);

    Transform& parent = Scene::Create("Parent").Node();
    const auto table = parent.Owner().AddChild("Table").Add<WidgetTable>();
    table->padding.x = 3;
    AddWidget(table->Node(), 10, 30);
    AddWidget(table->Node(), 40, 20);
    table->Reposition();
    UIExtensions::CenterAlignOnZero(*table);
    // Measuring from the parent takes in the table's own offset, so the centre is zero only if the
    // contents as a whole are centred.
    EXPECT_EQ(Widgets::Measure(parent, parent).centre, Vec3());
}

TEST(UIExtensions, SizesAWidgetOverItsChildrenWithoutMovingThem) {
    TestScene scene;
    const auto cover = scene.Add<Widget>();
    cover->SetSize(7, 7);
    // The mark goes on the widget of 900, not on the one of 500 inside it. Ignoring an object must
    // hide everything below it too, and with nothing left to measure the cover keeps its size of
    // 7.
    AddWidget(AddWidget(cover->Node(), 900, 900)->Node(), 500, 500)->Node().Parent()->Owner().Add<IgnoreLayout>();
    UIExtensions::SizeWidgetToChildren(*cover, true);
    EXPECT_EQ(cover->Width(), 7);

    const auto direct = AddWidget(cover->Node(), 10, 10, {5, 0});
    const auto nested = AddWidget(cover->Owner().AddChild("Group").Node(), 10, 10, {96, 20});
    UIExtensions::SizeWidgetToChildren(*cover, true);
    // The two children span 0 to 101 in x and -5 to 25 in y, which puts the centre at (50.5, 10).
    // The odd width of 101 ends up as 100. Both children keep their world positions although the
    // cover they hang from has moved.
    EXPECT_EQ(cover->Size(), glm::ivec2(100, 30));
    EXPECT_EQ(cover->Position(), Vec3(50.5f, 10, 0));
    EXPECT_EQ(direct->Position(), Vec3(5, 0, 0));
    EXPECT_EQ(nested->Position(), Vec3(96, 20, 0));
}

/// A unit of the interface is 2 pixels, and a unit of the models' world 10. The model is 2 wide and 4 high.
class ModelOverWidget : public testing::Test {
protected:
    ModelOverWidget() {
        Display::SetSize(640, 960);
        // The widget covers 200 by 100 pixels, or 20 by 10 units of the models' world, with its
        // centre at (6, -8) there. The placement tests start from these numbers.
        widget = AddWidget(scene.Add<WidgetRoot>()->Node(), 100, 50, {30, -40});

        const Ref<Mesh> mesh = Asset::Create<Mesh>();
        mesh->SetPositions(std::array{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 4, 0)});
        model.Owner().SetLayer(MODEL_LAYER);
        model.Owner().AddChild("Mesh").Add<MeshRenderer>()->SetSharedMesh(mesh);
    }

    Ref<Camera> AddCamera(int layer, float size) {
        const auto camera = scene.Add<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        camera->SetNearPlane(0);
        camera->SetFarPlane(20);
        camera->SetLayerMask(1u << layer);
        return camera;
    }

    // The scene must stay the first member: the initialisers below it create cameras and objects
    // in it, and members are initialised in the order of their declaration.
    TestScene scene;
    Ref<Camera> widgetCamera = AddCamera(0, 1);
    // An orthographic size is half the visible height, so 48 shows 96 units on 960 pixels, 10
    // pixels to a unit.
    Ref<Camera> modelCamera = AddCamera(MODEL_LAYER, 48);
    Ref<Widget> widget;
    Transform& model = Scene::Create("Model").Node();
};

TEST_F(ModelOverWidget, IsMeasured) {
    // The world's origin is in the middle of the screen at (320, 480), and the corner (2, 4) lies
    // 20 and 40 pixels further.
    ExpectNear(UIExtensions::CalculateScreenBounds(model, *modelCamera).Max(), {340, 520, 0});
    ExpectNear(UIExtensions::CalculateViewportBounds(model, *modelCamera).Min(), {0.5f, 0.5f, 0});
    EXPECT_EQ(UIExtensions::GetEndPositions(model), Vec4(0, 0, 2, 4));

    model.SetLocalPosition({10, 0, 0});
    model.SetLocalEuler({0, 0, 90});
    model.Child(0).Owner().SetActive(false);
    // A quarter turn sends (x, y) to (-y, x), so the mesh covers -4 to 0 by 0 to 2, moved by 10 in
    // x. Mesh bounds include the inactive child, while screen bounds skip it and come out empty.
    ExpectNear(UIExtensions::CalculateMeshBounds(model).Min(), {6, 0, 0});
    ExpectNear(UIExtensions::CalculateMeshBounds(model).Max(), {10, 2, 0});
    EXPECT_EQ(UIExtensions::CalculateScreenBounds(model, *modelCamera), Bounds());

    // The mesh was centred on (8, 1). The model is shifted by (2, -1) so that this centre lands on
    // its former position, (10, 0).
    UIExtensions::OffsetToCenter(model);
    ExpectNear(model.Position(), {12, -1, 0});
}

TEST_F(ModelOverWidget, IsScaledToFit) {
    UIExtensions::FitToWidget(model, *widget, nullptr);
    // Width would allow 20 / 2 = 10 and height 10 / 4 = 2.5, and the smaller wins. The second call
    // starts from a scaled model and gives 2.5 again, so fits do not build up.
    ExpectNear(model.LocalScale(), Vec3(2.5f));
    UIExtensions::FitToWidget(model, *widget, Bounds(), nullptr);
    ExpectNear(model.LocalScale(), Vec3(2.5f));

    UIExtensions::FitToWidget(model, *modelCamera, *widget, 2, 3);
    ExpectNear(model.LocalScale(), Vec3(4.75f));
    UIExtensions::FitWidthToWidget(model, *widget, nullptr, 1, 2);
    // A fit by width leaves the height out of account: at 9.5 the model is 38 units high over a
    // widget of 10.
    ExpectNear(model.LocalScale(), Vec3(9.5f));
    UIExtensions::FitHeightToWidget(model, *widget, nullptr, 2, 0);
    ExpectNear(model.LocalScale(), Vec3(10000));

    UIExtensions::SimpleFitToWidget(model, *widget, true);
    ExpectNear(model.LocalScale(), Vec3(5));
    EXPECT_EQ(widget->Node().LocalPosition(), Vec3(30, -40, 0));
}

TEST_F(ModelOverWidget, IsPlaced) {
    UIExtensions::PositionOnWidget(model, *widget, nullptr, nullptr, Pivot::TopLeft);
    // The top left corner is half the widget's size away from its centre: 6 - 10 = -4 and -8 + 5 =
    // -3.
    ExpectNear(model.Position(), {-4, -3, 0});
    // The offset is in interface units: 5 of them are 10 pixels, or 1 unit of the models' world,
    // so x becomes 7. The viewport offset below is a share of the visible height instead, 0.25 *
    // 96 = 24.
    UIExtensions::CenterOnWidget(model, *widget, nullptr, {5, 0});
    ExpectNear(model.Position(), {7, -8, 10});
    UIExtensions::CenterInViewport(model, *modelCamera, {0, 0.25f});
    ExpectNear(model.Position(), {0, 24, 10});
}

TEST_F(ModelOverWidget, FollowsItsTrackerAFrameLaterUnlessThatOrACameraIsGone) {
    GameHooks::camera2DNormal = Unowned([camera = widgetCamera] { return camera; });
    GameHooks::camera3D = Unowned([camera = modelCamera] { return camera; });
    WidgetUtils::PlaceModelUnderAnchor(model.Owner(), Scene::Create("Anchor").Node(), 31);
    // The layer reaches the children too, where the renderer sits.
    EXPECT_EQ(model.Child(0).Owner().Layer(), 31);

    WidgetUtils::PositionModelOnSprite(widget, model.Owner(), {1, 0, 0}, {}, Vec3(13));
    // The call only schedules the placement, so nothing has moved until the scene steps.
    EXPECT_EQ(model.Position(), Vec3());
    scene.Step(2);
    ExpectNear(model.Position(), {7, -8, 1});

    // Nor while the interface has no camera for its models.
    GameHooks::camera3D = Unowned([] { return Ref<Camera>(); });
    // The scale serves as a trace: a placement that went through would turn 13 into 1.
    WidgetUtils::PositionModelOnSprite(widget, model.Owner(), {}, {}, Vec3(1));
    scene.Step(2);
    EXPECT_EQ(model.LocalScale(), Vec3(13));

    GameHooks::camera3D = Unowned([camera = modelCamera] { return camera; });
    WidgetUtils::PositionModelOnSprite(widget, model.Owner(), {}, {}, Vec3(1));
    // The widget goes after the call but before the next step, so the waiting placement has to
    // notice that its tracker has been destroyed.
    DestroyNow(widget);
    scene.Step(2);
    EXPECT_EQ(model.LocalScale(), Vec3(13));
}

}  // namespace
}  // namespace zemlin

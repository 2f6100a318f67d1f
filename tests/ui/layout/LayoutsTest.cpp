/*
 * Checks how rows, columns, tables and linear rows place and size their children. A test hangs
 * layouts under one shared panel, gives them children of known size, sets their fields and calls
 * Align or UpdateChildren. Results are read back as edges in the layout's own space or as local
 * positions, and compared with sums of widths and gaps. Two tests also let frames pass, to see
 * which later changes a layout still follows.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Type.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/Font.h"
#include "foundation/layout/IgnoreLayout.h"
#include "support/TestScene.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LinearLayout.h"
#include "ui/layout/TableLayout.h"
#include "ui/layout/VerticalLayout.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

/// Scene data that only content sets.
template <class T, class V>
void SetField(T& component, std::string_view name, V value) {
    // The lookup's result is used at once, so T's type must have a member of that name. V is
    // deduced from the argument, which is why callers choose between 2.0f and a plain 4 with care.
    TypeOf<T>().FindMember(name)->Set(TypedPointer::To(component), TypedPointer::To(value));
}

class Layouts : public testing::Test {
protected:
    Layouts() {
        Display::SetSize(WidgetRoot::STANDARD_WIDTH, WidgetRoot::STANDARD_HEIGHT);
        panel = scene.Add<WidgetRoot>()->Owner().AddChild("Panel").Add<Panel>();
    }

    template <class T>
    Ref<T> AddLayout() {
        return panel->Owner().AddChild("Layout").Add<T>();
    }

    static Ref<Widget> AddChild(Component& layout, int width, int height) {
        const Ref<Widget> widget = layout.Owner().AddChild("Child").Add<Widget>();
        widget->SetSize(width, height);
        return widget;
    }

    /// The left (0) or top (1) edge of each active child, in the layout's space.
    static std::vector<float> LeadingEdges(const Component& layout, int axis) {
        std::vector<float> edges;
        for (const Transform* child : layout.Node().Children()) {
            // Only inactive children are skipped. One that carries IgnoreLayout would still be
            // listed, so the test with a badge measures its children by index instead.
            if (child->Owner().ActiveSelf()) {
                const Bounds box = Widgets::Measure(*child, layout.Node());
                edges.push_back(axis == 0 ? box.Min().x : box.Max().y);
            }
        }
        return edges;
    }

    TestScene scene;
    Ref<Panel> panel;
};

// Widths 10 and 20 with one gap of 5 make 35; the inactive 6 adds neither width nor gap. Right
// alignment ends the row at 0, so it starts at -35, and centring starts it at -17.5. The second
// child always begins 10 + 5 = 15 further on.
TEST_F(Layouts, RowsPlaceTheirActiveChildrenByAlignment) {
    const struct {
        HorizontalAlignment alignment;
        std::vector<float> edges;
        float width;
    } cases[] = {
        {HorizontalAlignment::Left, {0, 15}, 35},
        {HorizontalAlignment::Right, {-35, -20}, 35},
        {HorizontalAlignment::Center, {-17.5f, -2.5f}, 35},
    };
    for (const auto& [alignment, edges, width] : cases) {
        const auto row = AddLayout<HorizontalLayout>();
        row->alignment = alignment;
        row->padding = 5;
        AddChild(*row, 10, 8);
        AddChild(*row, 6, 8)->Owner().SetActive(false);
        AddChild(*row, 20, 8)->Node().SetLocalPosition({0, 7, 3});
        row->Align(true);
        EXPECT_THAT(LeadingEdges(*row, 0), ElementsAre(edges[0], edges[1])) << EnumName(alignment);
        EXPECT_EQ(row->calculateWidth(), width) << EnumName(alignment);
        EXPECT_EQ(row->Node().Children()[2]->LocalPosition().y, 7) << "the other axis stays";
        EXPECT_EQ(row->Node().Children()[2]->LocalPosition().z, 3) << "depth stays";
    }
}

// Two children count: 10 + 4 + 30 = 44, so the row starts at -22 and the last child at -22 + 10 +
// 4 = -8. The badge's 50 takes no room and no gap.
TEST_F(Layouts, ACentredRowLeavesOutChildrenThatIgnoreIt) {
    const auto row = AddLayout<HorizontalLayout>();
    row->padding = 4;
    AddChild(*row, 10, 8);
    const auto badge = AddChild(*row, 50, 8);
    badge->Owner().Add<IgnoreLayout>();
    badge->Node().SetLocalPosition({99, 0, 0});
    AddChild(*row, 6, 8)->Owner().SetActive(false);
    AddChild(*row, 30, 8);
    row->Align(true);
    EXPECT_EQ(row->calculateWidth(), 44);
    EXPECT_EQ(Widgets::Measure(*row->Node().Children()[0], row->Node()).Min().x, -22);
    EXPECT_EQ(Widgets::Measure(*row->Node().Children()[3], row->Node()).Min().x, -8);
    EXPECT_EQ(badge->Node().LocalPosition().x, 99);
}

// Heights 10, 10 and 20 with two gaps of 2 make 44. Down hangs the column from y = 0, Up stands it
// on 0 with its first top at 44, and Center runs it from 22 to -22. The first child is the highest
// in each case.
TEST_F(Layouts, ColumnsPlaceTheirActiveChildrenByAlignment) {
    const struct {
        VerticalAlignment alignment;
        std::vector<float> tops;
    } cases[] = {
        {VerticalAlignment::Down, {0, -12, -24}},
        {VerticalAlignment::Up, {44, 32, 20}},
        {VerticalAlignment::Center, {22, 10, -2}},
    };
    for (const auto& [alignment, tops] : cases) {
        const auto column = AddLayout<VerticalLayout>();
        column->alignment = alignment;
        column->padding = 2;
        AddChild(*column, 10, 10);
        AddChild(*column, 10, 10);
        AddChild(*column, 10, 20);
        column->Align(true);
        EXPECT_EQ(LeadingEdges(*column, 1), tops) << EnumName(alignment);
        EXPECT_EQ(column->calculatedHeight(), 44) << EnumName(alignment);
    }
}

// The background becomes the content's 30 plus the margin of 10, counted once for both sides, or
// the minimum if that is larger. Its pivot ends as Top, so its x is that of its middle: half its
// width to the right for Left, to the left for Right.
TEST_F(Layouts, AutosizingFitsTheBackgroundToTheRowWithinItsMinimum) {
    const struct {
        HorizontalAlignment alignment;
        float minimum;
        int width;
        float x;
    } cases[] = {
        {HorizontalAlignment::Left, 0, 40, 20},
        {HorizontalAlignment::Right, 0, 40, -20},
        {HorizontalAlignment::Center, 0, 40, 0},
        {HorizontalAlignment::Left, 100, 100, 50},
    };
    for (const auto& [alignment, minimum, width, x] : cases) {
        const auto row = AddLayout<HorizontalLayout>();
        const Ref<Widget> background = panel->Owner().AddChild("Background").Add<Widget>();
        background->SetPivot(Pivot::TopLeft);
        background->SetSize(1, 30);
        row->alignment = alignment;
        row->autosizeWidget = true;
        row->autosizeWidgetMargin = 10;
        row->autosizeWidgetMinWidth = minimum;
        row->targetWidget = background;
        row->Node().SetLocalPosition({5, 0, 0});
        AddChild(*row, 30, 8);
        row->Align(true);
        EXPECT_EQ(background->Width(), width) << EnumName(alignment) << minimum;
        EXPECT_EQ(background->Node().LocalPosition().x, x) << EnumName(alignment) << minimum;
        EXPECT_EQ(background->GetPivot(), Pivot::Top);
        // A centred row is brought to x = 0, in line with the background's middle, while the other
        // alignments leave the row's own 5 alone.
        EXPECT_EQ(row->Node().LocalPosition().x, alignment == HorizontalAlignment::Center ? 0 : 5);
    }

    const auto column = AddLayout<VerticalLayout>();
    column->alignment = VerticalAlignment::Down;
    // With no targetWidget set, the widget on the column's own object is resized. For a column the
    // minimum bounds the height despite its name, so a child of 20 gives 50, and the column moves
    // down by half of that.
    column->autosizeWidget = true;
    column->autosizeWidgetMinWidth = 50;
    column->Owner().Add<Widget>()->SetSize(10, 10);
    AddChild(*column, 10, 20);
    column->Align(true);
    EXPECT_EQ(column->Owner().Get<Widget>()->Height(), 50);
    EXPECT_EQ(column->Node().LocalPosition().y, -25);
}

TEST_F(Layouts, SnappedLabelsAreMeasuredByTheirTextAndKeepTheirWidth) {
    const Ref<Font> font = Asset::Create<Font>(Files::Read("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"));
    const auto row = AddLayout<HorizontalLayout>();
    row->alignment = HorizontalAlignment::Left;
    const Ref<Label> label = row->Owner().AddChild("Price").Add<Label>();
    label->SetFont(font);
    label->SetFontSize(20);
    label->SetOverflow(TextOverflow::Clamp);
    label->SetSize(300, 30);
    label->SetText("250");
    AddChild(*row, 10, 10);
    const int printed = CeilToInt(label->PrintedSize().x);
    // With text as wide as the label, the two measurements below would agree and prove nothing.
    ASSERT_LT(printed, 300);

    row->Align(true);
    EXPECT_EQ(row->calculateWidth(), 310) << "unsnapped";

    SetField<Layout>(*row, "_snapToLabelContent", true);
    row->Align(true);
    EXPECT_EQ(row->calculateWidth(), printed + 10);
    EXPECT_EQ(label->Width(), 300);
}

// The flag decides whether the layout aligns again after the call. The first child grows from 10
// to 30 afterwards: with true the second child stays at 10, with false it has moved to 30 once the
// frames have passed.
TEST_F(Layouts, AligningTwiceCatchesWhatChangedInTheFrame) {
    for (const bool once : {true, false}) {
        const auto row = AddLayout<HorizontalLayout>();
        row->alignment = HorizontalAlignment::Left;
        const auto first = AddChild(*row, 10, 10);
        AddChild(*row, 10, 10);
        row->Align(once);
        first->SetWidth(30);
        scene.Step(2);
        EXPECT_EQ(LeadingEdges(*row, 0)[1], once ? 10 : 30) << once;
    }
}

TEST_F(Layouts, AligningByModeForAWhileStopsAfterIt) {
    const auto row = AddLayout<HorizontalLayout>();
    row->alignment = HorizontalAlignment::Left;
    const auto first = AddChild(*row, 10, 10);
    AddChild(*row, 10, 10);
    row->SetToAlignModeForSpecifiedDuration(Layout::AlignMode::OnUpdate, 0.5f);
    first->SetWidth(20);
    scene.Step();
    EXPECT_EQ(LeadingEdges(*row, 0)[1], 20);
    // One second outlasts the half second asked for, so the mode has fallen back to Off and
    // widening to 40 no longer moves the second child.
    scene.Run(1s);
    EXPECT_EQ(row->mode, Layout::AlignMode::Off);
    first->SetWidth(40);
    scene.Step();
    EXPECT_EQ(LeadingEdges(*row, 0)[1], 20);
}

// By rows, a third 20 would reach 64 of 50, so it starts a row at -(30 + 3) = -33, below the
// tallest child. The 60 gets its own row at -33 - 13 = -46, though it is wider than the table. By
// columns, the third child would reach 56, so a second column starts at x = 20 + 2 = 22.
TEST_F(Layouts, TablesFlowIntoRowsOrColumnsWithinTheirArea) {
    const auto flowed = [&](bool vertically) {
        const auto table = AddLayout<TableLayout>();
        table->Owner().Add<Widget>()->SetSize(50, 50);
        SetField(*table, "_horizontalPadding", 2.0f);
        SetField(*table, "_verticalPadding", 3.0f);
        SetField(*table, "_fillVertically", vertically);
        AddChild(*table, 20, 10);
        AddChild(*table, 20, 30);
        AddChild(*table, 20, 10);
        AddChild(*table, 60, 10);
        table->Align(true);
        std::vector<Vec2> corners;
        for (const Transform* child : table->Node().Children()) {
            const Bounds box = Widgets::Measure(*child, table->Node());
            corners.emplace_back(box.Min().x, box.Max().y);
        }
        return corners;
    };
    EXPECT_THAT(flowed(false), ElementsAre(Vec2(0, 0), Vec2(22, 0), Vec2(0, -33), Vec2(0, -46)));
    EXPECT_THAT(flowed(true), ElementsAre(Vec2(0, 0), Vec2(0, -13), Vec2(22, 0), Vec2(22, -13)));
}

// Before the shift each active child starts one width and one spacing after the last active one:
// 0, then 20 + 4 = 24, then 24 + 30 + 4 = 58. The inactive child takes no room but shifts with the
// rest, from 0 to -24.
TEST_F(Layouts, ALinearRowFollowsEachChildFromTheLastAndCentresOnTheFirst) {
    const auto row = AddLayout<LinearLayout>();
    AddChild(*row, 20, 10);
    AddChild(*row, 6, 10)->Owner().SetActive(false);
    AddChild(*row, 30, 10);
    AddChild(*row, 10, 10);
    SetField(*row, "_horizontalSpacing", 4);
    row->UpdateChildren();
    // Sum 20 + (4 + 30) + (4 + 10) = 68; each moves left by 68 / 2 - 20 / 2 = 24.
    std::vector<float> xs;
    for (const Transform* child : row->Node().Children()) {
        xs.push_back(child->LocalPosition().x);
    }
    EXPECT_THAT(xs, ElementsAre(-24, -24, 0, 34));
}

TEST_F(Layouts, ALinearRowSharesItsWidthByWeight) {
    const auto row = AddLayout<LinearLayout>();
    row->Owner().Add<Widget>()->SetSize(100, 10);
    std::vector<WeightList::WeightEntry> entries;
    for (const float weight : {1.0f, 1.0f, 2.0f}) {
        entries.push_back({&AddChild(*row, 5, 10)->Node(), {weight, 0}});
    }
    const auto collider = row->Node().Children()[2]->Owner().Add<BoxCollider>();
    WeightList weights;
    // SetField takes its value by copy, so the entries have to be in weights before weights is
    // handed to the row.
    SetField(weights, "_entries", entries);
    SetField(*row, "_layoutWeights", weights);
    SetField(*row, "_horizontalSpacing", 10);
    SetField(*row, "_useHorizontalWeights", true);
    row->UpdateChildren();
    // 100 less two gaps of 10 leaves 80, shared 20, 20 and 40; then as above, each moves left by 100 / 2 - 20 / 2.
    std::vector<int> widths;
    std::vector<float> xs;
    for (const Transform* child : row->Node().Children()) {
        widths.push_back(child->Owner().Get<Widget>()->Width());
        xs.push_back(child->LocalPosition().x);
    }
    EXPECT_THAT(widths, ElementsAre(20, 20, 40));
    EXPECT_THAT(xs, ElementsAre(-40, -10, 20));
    EXPECT_EQ(collider->Size().x, 40);
}

}  // namespace
}  // namespace zemlin

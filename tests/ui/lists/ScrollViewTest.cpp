/*
 * Drives a recycling scroll list through its public calls and checks which cells exist, which
 * entries they show and where they lie. A fixture builds a small scene whose geometry is simple
 * enough to work out by hand, and an adapter whose entries equal their own indices records every
 * cell it makes, binds and gets back. Scrolling the pane, selecting an entry or notifying the
 * adapter makes the list fill or trim its cells, and the tests then read the recycler's active
 * containers. Positions are in the list's local units with y pointing up, so a list that moves on
 * to later entries has a growing y.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "engine/math/VectorMath.h"
#include "engine/platform/Console.h"
#include "engine/reflect/Type.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/scroll/Spring.h"
#include "support/TestScene.h"
#include "ui/lists/ScrollView.h"
#include "ui/lists/TUIScrollView.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using TScrollView::Container;
using TScrollView::ContainerPivot;
using TScrollView::ScrollView;

// The view is centred on the origin, so its edges lie at 50 and -50, the figures that the expected
// positions are worked out from.
constexpr float VIEW = 100;

// Writes a component's field through reflection, by name. The compiler can't check the name, so
// renaming a field in the component shows up only when the tests run. V is deduced from the
// argument, so 4.0f hands over a float where 4 would hand over an int.
template <class T, class V>
void SetField(T& component, std::string_view name, V value) {
    TypeOf<T>().FindMember(name)->Set(TypedPointer::To(component), TypedPointer::To(value));
}

/// Entries that are their own index. Each cell remembers the entry that it was last bound to.
class Rows : public TScrollView::ListAdapter<int> {
public:
    // Indices is static because it runs while the base class is being built, before _templates
    // exists.
    Rows(int count, std::vector<Ref<SceneObject>> templates)
        : ListAdapter(Indices(count)), _templates(std::move(templates)) {}

    // A null container asks for a new cell, made from the template of the entry's kind; anything
    // else is a used cell, which comes back as it is apart from its binding. Only new cells enter
    // `created`, so its size tells how well the pool is reused.
    Shared<Container> GetContainer(Shared<Container> container, int dataIndex, bool isMeasurePass) override {
        if (!container) {
            container = MakeShared<Container>(_templates.at(GetModelType(dataIndex)));
            created.push_back(container->prefabInstance);
            // The callback is stored in the container itself, so it captures a plain pointer; a
            // Shared captured there would have the container hold on to itself. The pointer also
            // serves as the key of `returns`.
            Container* cell = container.Get();
            container->onRecycleContainer.Add(this, [this, cell] { ++returns[cell]; });
        }
        // A measuring pass leaves the binding alone. A cell that was measured for one entry and
        // then shown without a real bind is caught in Shown, where the bound value and the
        // position index differ.
        if (!isMeasurePass) {
            container->controlComponent = dataIndex;
            kindsBound[container->prefabInstance.Get()].insert(GetModelType(dataIndex));
        }
        return container;
    }

    // With two templates, even entries are kind 0 and odd entries kind 1; with one template every
    // entry is kind 0.
    int GetModelType(int index) const override { return _templates.size() > 1 ? index % 2 : 0; }

    // One reference for each instance made, in order of making. They turn false once the instance
    // is destroyed, which the test of emptied data relies on.
    std::vector<Ref<SceneObject>> created;
    std::map<const Container*, int> returns;
    // The kinds of entry that each instance was bound to. More than one kind in a set means that a
    // cell was reused across templates.
    std::map<const SceneObject*, std::set<int>> kindsBound;

private:
    static std::vector<int> Indices(int count) {
        std::vector<int> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }

    std::vector<Ref<SceneObject>> _templates;
};

class RecyclingList : public testing::Test {
protected:
    // Tests share the display's size, so it is set before each one to the root's standard size.
    RecyclingList() { Display::SetSize(WidgetRoot::STANDARD_WIDTH, WidgetRoot::STANDARD_HEIGHT); }

    /// A list with a view 100 units square centred on its origin, of cells 80 wide and 20 high (30 for odd entries
    /// when `twoKinds`).
    void Build(ScrollView::Arrangement arrangement, int count, int padding, bool endless = false,
               bool twoKinds = false) {
        SceneObject& object = scene.Add<WidgetRoot>()->Owner().AddChild("List");
        panel = object.Add<Panel>();
        panel->SetClips(true);
        panel->SetClipRegion({}, {VIEW, VIEW});
        pane = object.Add<TUIScrollView>();
        pane->staysInBounds = !endless;
        list = object.Add<ScrollView>();
        // These fields must be set before SetAdapter at the end, which does the first fill: tests
        // read the shown cells straight after Build. A field changed later needs another fill to
        // take effect.
        SetField(*list, "_arrangement", arrangement);
        SetField(*list,
                 arrangement == ScrollView::Arrangement::Vertical ? "_cellPaddingVertical" : "_cellPaddingHorizontal",
                 padding);
        SetField(*list, "_infinite", endless ? ScrollView::Infinite::BothWays : ScrollView::Infinite::None);
        // Cells of a row are 40 wide rather than 80, so two and a half of them span the view and a
        // fresh row shows three.
        std::vector<Ref<SceneObject>> templates{Cell(arrangement == ScrollView::Arrangement::Vertical ? 80 : 40, 20)};
        if (twoKinds) {
            templates.push_back(Cell(80, 30));
        }
        rows = MakeShared<Rows>(count, templates);
        list->SetAdapter(rows);
    }

    static Ref<SceneObject> Cell(int width, int height) {
        SceneObject& cell = Scene::CreateTemplate("Cell");
        cell.Add<Widget>()->SetSize(width, height);
        return &cell;
    }

    // Gives the shown entries in the recycler's order and checks on the way that each cell holds
    // the data of its own position. The any_cast throws if a cell was never bound to an int.
    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (const Shared<Container>& container : Active()) {
            indices.push_back(container->positionIndex);
            EXPECT_EQ(std::any_cast<int>(container->controlComponent), container->positionIndex) << "bound afresh";
        }
        return indices;
    }

    std::vector<float> Heights() const {
        std::vector<float> ys;
        for (const Shared<Container>& container : Active()) {
            ys.push_back(container->modelTransform().LocalPosition().y);
        }
        return ys;
    }

    // This is the recycler's own vector, so its contents change under the reference with each
    // scroll or fill. Copy the Shared to follow one cell through a change.
    const std::vector<Shared<Container>>& Active() const { return list->recycler()->activeContainers; }

    TestScene scene;
    Ref<Panel> panel;
    Ref<TUIScrollView> pane;
    Ref<ScrollView> list;
    Shared<Rows> rows;
};

TEST_F(RecyclingList, CoversTheViewAndReusesCellsThatScrollOut) {
    // The pitch is 25, a cell of 20 and a gap of 5. A fifth cell would begin at 50 - 4 * 25 = -50,
    // exactly on the view's foot, so four are enough.
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Heights(), ElementsAre(40, 15, -10, -35));  // The first cell's top meets the view's, 50.
    EXPECT_EQ(rows->created.size(), 4u);
    // The whole list, 20 cells of 20 and 19 gaps of 5, hangs from the view's top.
    EXPECT_FLOAT_EQ(list->listViewBounds().Size().y, 495);
    EXPECT_FLOAT_EQ(list->listViewBounds().Max().y, 50);

    const Container* firstCell = Active().front().Get();
    // Read before the scroll, since only the increase matters and the first fill may have returned
    // cells as well.
    const int returned = rows->returns[firstCell];
    pane->ScrollTo({0, 30, 0});
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Active().back().Get(), firstCell) << "the cell that left is the one that came in";
    EXPECT_FLOAT_EQ(Active().back()->modelTransform().LocalPosition().y, -60);
    EXPECT_EQ(rows->returns[firstCell], returned + 1);

    // The list is 495 long and the view 100, so 395 is the furthest scroll. Steps of 7 from 30 end
    // at 394, where the view's foot is at -444 and the last cell spans -425 to -445.
    for (float s = 30; s <= 395; s += 7) {
        pane->ScrollTo({0, s, 0});
    }
    EXPECT_EQ(Shown().back(), 19);
    EXPECT_EQ(rows->created.size(), 5u) << "a warm pool makes nothing new";
}

TEST_F(RecyclingList, AFiniteColumnMeetsTheViewAtItsEnds) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    // Indices outside the list are clamped to its ends, and a pivot that would leave a blank gives
    // way to the list's end. Entry 19 at the top would leave 80 units empty, so its centre goes to
    // -40 instead, which puts entry 15 four pitches higher at 60.
    const struct {
        int index;
        ContainerPivot pivot;
        std::vector<int> shown;
        float firstY;
    } cases[] = {
        {19, ContainerPivot::Top, {15, 16, 17, 18, 19}, 60},  // The last one's bottom meets the view's, -50.
        {99, ContainerPivot::Top, {15, 16, 17, 18, 19}, 60},
        {1, ContainerPivot::Bottom, {0, 1, 2, 3, 4}, 40},  // Entry 0's top meets the view's, 50.
        {-5, ContainerPivot::Top, {0, 1, 2, 3}, 40},
        {5, ContainerPivot::Top, {5, 6, 7, 8}, 40},
    };
    for (const auto& [index, pivot, shown, firstY] : cases) {
        // Moves the list off its origin first, so that the zero position and clip offset checked
        // below show that selecting an entry resets the scroll.
        pane->ScrollTo({0, 12, 0});
        list->SetSelection(index, pivot, 0);
        EXPECT_EQ(Shown(), shown) << index;
        EXPECT_FLOAT_EQ(Heights().front(), firstY) << index;
        EXPECT_EQ(panel->Node().LocalPosition(), Vec3()) << index;
        EXPECT_EQ(panel->ClipOffset(), Vec2()) << index;
    }
    EXPECT_FLOAT_EQ(Heights().back(), -35);
}

// Opened at its end, the column cuts its top cell across the view's top. Stopping on a cell's edge goes back to the cut
// cell's top there, rather than leave a blank under the last row. Elsewhere it moves on to the next edge, and a column
// already on an edge stays. Whichever way it goes, the cell that it was opened for stays wholly in sight: where going
// back would hide it, the column moves on after all, and its end runs on by the blank, which no touch springs back.
TEST_F(RecyclingList, StopsOnACellsEdge) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    // `moved` is the panel's y after the stop. In the first case entry 15's top lies at 70, so the
    // panel goes back by 20. In the second, entry 19 must stay in sight, so it goes on to entry
    // 16's top at 45, a move of 5.
    const struct {
        int index;
        float offset;
        int kept;
        std::vector<int> shown;
        float moved;
        bool onAnEdge = true;
    } cases[] = {
        {19, 0, 17, {15, 16, 17, 18, 19}, -20},  // Entry 15 showed its lowest 5 units; 19 now waits under the view.
        {19, 0, 19, {16, 17, 18, 19}, 5},        // Going back would hide 19: on, with 5 blank under it.
        {5, 12, 6, {5, 6, 7, 8}, 12},            // Entry 4 showed its lowest 12 units, in the list's middle.
        {5, 12, 4, {4, 5, 6, 7, 8}, -13},        // Going on would hide entry 4: back to its top.
        {5, 0, 5, {5, 6, 7, 8}, 0},
        {0, 0, 0, {0, 1, 2, 3}, 0},
    };
    for (const auto& [index, offset, kept, shown, moved, onAnEdge] : cases) {
        const std::string where = std::to_string(index) + " keeping " + std::to_string(kept);
        // With no pivot, the offset is the distance of the entry's top below the view's: 12 puts
        // entry 5's top at 38 and entry 4's at 63, hence the moves of 12 and -13.
        list->SetSelection(index, offset == 0 ? ContainerPivot::Top : ContainerPivot::None, offset);
        list->StopOnCellEdge(kept);
        EXPECT_EQ(Shown(), shown) << where;
        EXPECT_FLOAT_EQ(panel->Node().LocalPosition().y, moved) << where;
        // The view stays still while the panel slides under it, so in the panel's own units the
        // view's top shifts the other way: a move of -20 puts it at 70.
        const float viewTop = VIEW / 2.0f - panel->Node().LocalPosition().y;
        const auto keptCell = std::ranges::find(Active(), kept, &Container::positionIndex);
        ASSERT_NE(keptCell, Active().end()) << where;
        const float keptY = (*keptCell)->modelTransform().LocalPosition().y;
        EXPECT_LE(keptY + 10, viewTop) << where << ": the kept cell's top shows";
        EXPECT_GE(keptY - 10, viewTop - VIEW) << where << ": the kept cell's foot shows";
        if (onAnEdge) {
            EXPECT_FLOAT_EQ(Heights().front() + 10, viewTop) << where << ": the first cell's top meets the view's";
        }
        EXPECT_LE(pane->ContentBounds().Min().y, panel->FinalClip().Min().y + 0.01f)
            << where << ": the list's end reaches the view's foot";

        // If the content ended at the last row, letting go would spring the blank of 5 away. The
        // steps give such a spring time to show.
        pane->Grab();  // A touch, without a drag.
        pane->LetGo();
        scene.Step(60);
        EXPECT_FLOAT_EQ(panel->Node().LocalPosition().y, moved) << where << ": a touch leaves the list where it is";
    }

    // The blank that the stop left under entry 19 is also where a drag to the end comes to rest, until the next fill.
    list->SetSelection(19, ContainerPivot::Top, 0);
    list->StopOnCellEdge(19);
    ASSERT_FLOAT_EQ(panel->Node().LocalPosition().y, 5);
    // Goes well back first, so that the drag of 300 heads from -200 past the end and has to come
    // back to rest at 5. Drag takes a world vector, hence the conversion.
    pane->ScrollTo({0, -200, 0});
    pane->Grab();
    pane->Drag(TransformVector(panel->Node().LocalToWorld(), {0, 300, 0}));
    pane->LetGo();
    scene.Step(120);
    EXPECT_NEAR(panel->Node().LocalPosition().y, 5, 0.01f) << "the end of a drag";
    list->SetSelection(19, ContainerPivot::Top, 0);
    EXPECT_FLOAT_EQ(pane->ContentBounds().Min().y, -VIEW / 2) << "a fill ends the list at its last row again";
}

TEST_F(RecyclingList, AnEndlessRowWrapsRoundBothWays) {
    Build(ScrollView::Arrangement::Horizontal, 5, 0, true);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    // The view now spans -100 to 0. Entry 0 still begins at -50, so entries 4 and 3 are laid
    // before it, and entry 2, which begins at 30, leaves.
    pane->ScrollTo({50, 0, 0});
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 0, 1));
    EXPECT_FLOAT_EQ(list->listViewBounds().Size().x, 3 * VIEW);
    EXPECT_FLOAT_EQ(list->listViewBounds().centre.x, -50) << "the bounds follow the view";

    // Returns to the start, so the view next spans 100 to 200. Entry 2 spans 30 to 70 and is
    // outside, but it stays as the one cell kept, and entries 3, 4, 0 and 1 are laid on from it.
    list->SetSelection(0, ContainerPivot::Top, 0);
    pane->ScrollTo({-150, 0, 0});
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 0, 1));
    pane->ScrollTo({-5000, 0, 0});
    EXPECT_FALSE(Active().empty()) << "one cell stays even when all lie outside";
}

TEST_F(RecyclingList, ChangedDataRefillsFromTheNamedEntryOrEmptiesTheList) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    pane->ScrollTo({0, 80, 0});
    // Editing the data does nothing by itself; the notification starts the refill, with the given
    // entry at the view's top and the old scroll of 80 dropped.
    rows->NotifyDataSetChanged(7);
    EXPECT_THAT(Shown(), ElementsAre(7, 8, 9, 10));
    EXPECT_EQ(panel->Node().LocalPosition(), Vec3());
    EXPECT_EQ(panel->ClipOffset(), Vec2());
    EXPECT_EQ(list->GetFirstVisibleContainerOnScreen()->positionIndex, 7);

    rows->dataList().clear();
    rows->NotifyDataSetChanged(0);
    EXPECT_TRUE(Active().empty());
    EXPECT_FALSE(list->GetFirstVisibleContainerOnScreen());
    // The references are checked only after a step, which lets the destruction take effect.
    scene.Step();
    for (const Ref<SceneObject>& cell : rows->created) {
        EXPECT_FALSE(cell) << "every instance is destroyed";
    }
}

TEST_F(RecyclingList, EntriesOfDifferentKindsNeverShareACell) {
    Build(ScrollView::Arrangement::Vertical, 30, 0, false, true);
    // Steps of 11 and 13 are smaller than the lowest cell, 20, so no entry is jumped over. The way
    // back ends at 600 - 46 * 13 = 2, where entry 0 still shows.
    for (float s = 0; s <= 600; s += 11) {
        pane->ScrollTo({0, s, 0});
    }
    for (float s = 600; s >= 0; s -= 13) {
        pane->ScrollTo({0, s, 0});
    }
    EXPECT_EQ(Shown().front(), 0);
    for (const auto& [cell, kinds] : rows->kindsBound) {
        EXPECT_EQ(kinds.size(), 1u);
    }
}

TEST_F(RecyclingList, SwappingTwoShownCellsTradesTheirPlacesAndEntries) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    int completed = 0;
    const Callback<> done = Unowned([&completed] { ++completed; });
    // When either entry has no cell there is nothing to animate, and the callback runs at once, so
    // a waiting caller is not left hanging.
    list->StartRoutine(list->AnimateSwapPositions(0, 7, 0.3f, done));
    EXPECT_EQ(completed, 1) << "entry 7 is not shown";

    // Held by value, because the checks must follow these two cells rather than whatever later
    // sits in their slots.
    const Shared<Container> first = Active()[0];
    const Shared<Container> third = Active()[2];
    list->StartRoutine(list->AnimateSwapPositions(0, 2, 0.3f, done));
    scene.Step(3);
    EXPECT_LT(first->modelTransform().LocalPosition().y, 40);
    EXPECT_GT(first->modelTransform().LocalPosition().y, -10);
    EXPECT_EQ(completed, 1);
    scene.Run(0.5s);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(first->modelTransform().LocalPosition().y, -10);
    EXPECT_FLOAT_EQ(third->modelTransform().LocalPosition().y, 40);
    EXPECT_EQ(first->positionIndex, 2);
    EXPECT_EQ(third->positionIndex, 0);
}

TEST_F(RecyclingList, ASmoothScrollBringsAnEntryThatIsNotShownIntoView) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    bool arrived = false;
    list->SmoothScrollToIndex(10, ContainerPivot::Top, Unowned([&arrived] { arrived = true; }));
    ASSERT_TRUE(scene.RunUntil([&] { return arrived; }));
    // Entry 10's centre starts at 40 - 250 = -210 and ends at -35, the slot that entry 3 had. The
    // scroll thus stops once the entry is fully in view, without carrying it to the top.
    EXPECT_NEAR(panel->Node().LocalPosition().y, 175, 0.01f);  // Entries 4 to 10, 25 each.
    EXPECT_THAT(Shown(), testing::Contains(10));

    list->CancelLoading();
    // Cancelling sends the list back to its start by a spring, which disables itself on arrival.
    ASSERT_TRUE(scene.RunUntil([&] { return !list->Owner().Get<Spring>()->Enabled(); }));
    EXPECT_EQ(panel->Node().LocalPosition(), Vec3());
    EXPECT_EQ(Shown().front(), 0);
}

TEST_F(RecyclingList, ThePaneDragsWithinTheWholeListOrWhatWasShown) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    EXPECT_TRUE(pane->ShouldMove());
    rows->dataList().resize(3);
    rows->NotifyDataSetChanged(0);
    EXPECT_FLOAT_EQ(list->listViewBounds().Size().y, 70);
    EXPECT_FALSE(pane->ShouldMove()) << "three cells fit in the view";

    // In this mode the bounds cover only what has been shown so far and count a gap after each
    // cell: 4 * 25 = 100, then 125 once a fifth has come in, though the first has left. The mode
    // is set before the notification so that the refill uses it.
    SetField(*list, "_boundsCalculationMode", ScrollView::BoundsCalculationMode::Incremental);
    rows->dataList().resize(20);
    rows->NotifyDataSetChanged(0);
    EXPECT_FLOAT_EQ(list->listViewBounds().Size().y, 100);  // Four cells and their gaps.
    pane->ScrollTo({0, 30, 0});
    EXPECT_FLOAT_EQ(list->listViewBounds().Size().y, 125);
    EXPECT_FLOAT_EQ(list->listViewBounds().Max().y, 50);
}

TEST_F(RecyclingList, EndsAboveWhatCoversTheViewsFoot) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    // A strip over the view's lowest 30 units, and 4 more kept clear above it.
    SceneObject& strip = panel->Owner().Node().Parent()->Owner().AddChild("Strip");
    strip.Add<Widget>()->SetSize(static_cast<int>(VIEW), 30);
    strip.Node().SetLocalPosition({0, -VIEW / 2 + 15, 0});
    SetField(*pane, "_footCovers", std::vector<Ref<Widget>>{strip.Get<Widget>()});
    SetField(*pane, "_footMargin", 4.0f);
    EXPECT_FLOAT_EQ(pane->FootReserve(), 34);
    EXPECT_FLOAT_EQ(pane->ContentBounds().Min().y, list->listViewBounds().Min().y - 34);
    EXPECT_FLOAT_EQ(pane->ContentBounds().Max().y, 50) << "the list still hangs from the view's top";

    list->SetSelection(19, ContainerPivot::Top, 0);
    EXPECT_EQ(Shown().back(), 19);
    EXPECT_FLOAT_EQ(Heights().back(), -50 + 34 + 10) << "the last cell's bottom meets the strip's margin";
    // Entry 17 has its top 4 units cut off by the view's top. Going back to its top would hide 19's foot under the
    // strip, though the clip would still show it, but not 18's.
    EXPECT_EQ(Shown().front(), 17);
    // Entry 17's top is at 54, so going back would move the panel by -4 and push entry 19's foot,
    // at -16, below the reserve's edge. Entry 18's top is at 29, and 50 - 29 gives the 21.
    list->StopOnCellEdge(19);
    EXPECT_FLOAT_EQ(panel->Node().LocalPosition().y, 21) << "on to 18's top, 21 blank over the strip's margin";
    EXPECT_NEAR(pane->ContentBounds().Min().y, panel->FinalClip().Min().y, 0.01f) << "the list's end runs on as far";
    list->SetSelection(19, ContainerPivot::Top, 0);
    list->StopOnCellEdge(18);
    EXPECT_FLOAT_EQ(panel->Node().LocalPosition().y, -4);

    // An inactive cover reserves nothing, margin included.
    strip.SetActive(false);
    EXPECT_FLOAT_EQ(pane->FootReserve(), 0);
    EXPECT_FLOAT_EQ(pane->ContentBounds().Min().y, list->listViewBounds().Min().y);
    list->SetSelection(19, ContainerPivot::Top, 0);
    EXPECT_FLOAT_EQ(Heights().back(), -40) << "its bottom meets the view's";
}

TEST_F(RecyclingList, OnlyTheAdapterShownCanRefillTheList) {
    Build(ScrollView::Arrangement::Vertical, 20, 5);
    // Keeps the old adapter alive, so that its notification is really sent and it is the list that
    // ignores it.
    const Shared<Rows> replaced = rows;
    rows = MakeShared<Rows>(10, std::vector{Cell(80, 20)});
    list->SetAdapter(rows);
    replaced->NotifyDataSetChanged(5);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    rows->NotifyDataSetChanged(5);
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8));
}

// Cells without size never cover the view, and an endless list never runs out of entries, so the
// fill needs a limit of its own. The test asks only that it stops with at least one cell and fewer
// than 20.
TEST_F(RecyclingList, CellsWithoutSizeDoNotHoldUpAnEndlessFill) {
    Build(ScrollView::Arrangement::Vertical, 20, 0, true);
    rows = MakeShared<Rows>(20, std::vector{Ref<SceneObject>(&Scene::CreateTemplate("Empty"))});
    list->SetAdapter(rows);
    EXPECT_FALSE(Active().empty());
    EXPECT_LT(Active().size(), 20u);
}

TEST(ScrollView, WithoutAnAdapterSelectingOnlyComplains) {
    TestScene scene;
    SceneObject& object = Scene::Create("Friends");
    object.Add<Panel>();
    const auto list = object.Add<ScrollView>();
    // The count runs on across tests, so only the difference is compared.
    const int errors = Console::ErrorCount();
    list->SetSelection(3, ContainerPivot::Top, 0);
    EXPECT_EQ(Console::ErrorCount(), errors + 1);
    EXPECT_FALSE(list->recycler());
}

}  // namespace
}  // namespace zemlin

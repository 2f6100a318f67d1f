#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/lists/AbstractListAdapter.h"
#include "ui/lists/Container.h"

namespace engine {
class Panel;
class Spring;
}  // namespace engine

namespace zemlin {
class CenterOnChild;
class TUIScrollView;
}  // namespace zemlin

namespace zemlin::TScrollView {

/// A long list that keeps only the cells that cover its view, plus the one across each edge. Cells that scroll out go
/// back to a pool by kind, and the screen's adapter binds a pooled cell to each entry that scrolls in. It sits on the
/// object of a clipping panel and a `TUIScrollView`, runs down or across, and can wrap round without end.
///
/// Each fill, from `SetAdapter`, `SetSelection` or a change of the adapter's data, destroys every cell and builds the
/// view afresh; scrolling only moves cells between the view and the pool. Main thread only.
class ScrollView : public Component {
public:
    ENGINE_NESTED_ENUM(Arrangement, Vertical, Horizontal);
    ENGINE_NESTED_ENUM(Infinite, None, BothWays);
    /// `FullSize` measures every entry at each fill for exact limits; `Incremental` grows them with what was shown.
    ENGINE_NESTED_ENUM(BoundsCalculationMode, FullSize, Incremental);

    /// The shown cells in list order, and the pool.
    class Recycler {
    public:
        std::vector<Shared<Container>> activeContainers;

        void AddToBeginningOfActiveContainers(Shared<Container> container);
        void AddToEndOfActiveContainers(Shared<Container> container);
        Shared<Container> FirstContainer() const;
        Shared<Container> LastContainer() const;
        bool HasActiveContainers() const { return !activeContainers.empty(); }
        /// Parks the cell off screen, still active and parented, so that taking it again costs nothing.
        void RecycleContainer(const Shared<Container>& container);
        Shared<Container> RequestContainer(int modelType);
        void RecycleActiveContainers();
        /// Destroys every cell.
        void Clear();
        void SetActiveContainerPositions();
        std::string PrintActiveContainers() const;

    private:
        std::map<int, std::vector<Shared<Container>>> _recycledContainers;
    };

    static void Describe(TypeBuilder<ScrollView>& type);

    /// Shows the adapter's entries from the first, at the top.
    void SetAdapter(Shared<AbstractListAdapter> adapter);
    /// Fills the list so that the entry sits at the pivot; `offset` is from the leading edge, with pivot `None` only.
    void SetSelection(int positionIndex, ContainerPivot containerPivot, float offset);
    /// Where the view's top cuts across a cell of a list that runs down, moves the list on to the next cell's edge, or
    /// back to that cell's own top where the next edge would take the view past the list's end. A list opened scrolled
    /// to its end shows its last cell at the view's foot, and so cuts its top one. The entry `shownWhole`, the one that
    /// the list was opened for, stays wholly in sight: where going back would hide it, the list goes on to the next
    /// edge after all, and its end runs on past its last cell by the blank that this leaves, until the next fill.
    void StopOnCellEdge(int shownWhole);
    /// It may lie partly outside the view. Screens keep its index to come back to the same place.
    Shared<Container> GetFirstVisibleContainerOnScreen() const;
    int GetDataEntryCount() const;
    int GetLastDataEntryIndex() const { return GetDataEntryCount() - 1; }

    void SmoothScrollToIndex(int dataIndex, ContainerPivot containerPivot, Callback<> onFinished);
    void SmoothScrollToItem(Transform& target, ContainerPivot containerPivot, Callback<> onFinished);
    /// `strength` as for a spring; the other smooth scrolls use 8.
    void SmoothScrollToOffset(Vec3 localOffset, Callback<> onFinished, float strength);
    /// Moves two shown cells into each other's places over `time` seconds and swaps the entries that they show. Run it
    /// with `StartRoutine`.
    Routine AnimateSwapPositions(int dataPosition1, int dataPosition2, float time, Callback<> onComplete);
    void Recenter();
    /// Springs the content back to its origin.
    void CancelLoading();

    bool infinite() const { return _infinite == Infinite::BothWays; }
    Ref<Panel> rootPanel();
    Ref<TUIScrollView> uiScrollView();
    /// In the panel's space: what the pane drags within and sizes its bar by.
    Bounds listViewBounds() const;

    /// The shown cells and the pool; none before the first adapter.
    const Recycler* recycler() const { return _recycler.get(); }

    /// After a fill has placed its cells, before they move there.
    Event<> onPreLayout;

private:
    void WhenStarted() override;

    void Initialize();
    void OnDataSetChanged(int selection);
    void ClearList();
    void ResetPanel();
    void StopSpring();

    void FillFromIndex(int index, float offset, ContainerPivot pivot);
    void PlaceFirst(Container& container, float offset, ContainerPivot pivot);
    void FillForward();
    void FillBackward();
    void SettleBottomEnd();
    void SettleTopEnd();
    /// A pooled cell, or a new one, bound to the entry.
    Shared<Container> TakeContainer(int dataIndex, bool isMeasurePass);
    /// Gives a container the row at that position, under the list, measured: the first step of adding it at either end.
    Container& TakeUp(int position, Container& cell);
    void AppendContainer(int position, const Shared<Container>& container, bool setPosition);
    void PrependContainer(int position, const Shared<Container>& container, bool setPosition);
    void WrapIndices();

    void OnClipMove();
    void HandleScroll(bool towardsEnd);
    bool ShouldRecycleContainer(const Container& container) const;
    float ScrollPosition() const;

    Bounds CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode mode);
    void AppendContainerToBounds(const Container& container);
    void PrependContainerToBounds(const Container& container);

    bool Vertical() const { return _arrangement == Arrangement::Vertical; }
    float PaddingAlong() const;
    float ExtentAlong() const;

    Arrangement _arrangement = Arrangement::Horizontal;
    int _cellPaddingHorizontal = 0;  ///< Units between the cells of a list that runs across.
    int _cellPaddingVertical = 0;    ///< Units between the cells of a list that runs down.
    Infinite _infinite = Infinite::None;
    Ref<CenterOnChild> _centerOnChild;
    Ref<Panel> _rootPanel;
    Ref<TUIScrollView> _uiScrollView;
    Vec2 _nextAppendPosition;
    Vec2 _nextPrependPosition;
    bool _dataChangedDelegatesAdded = false;
    Shared<AbstractListAdapter> _adapter;
    std::unique_ptr<Recycler> _recycler;
    int _firstContainerDataIndex = 0;  ///< The next entry to insert before the first cell.
    int _lastContainerDataIndex = 0;   ///< The next entry to append after the last cell.
    Ref<Spring> _springPanel;
    int _currentMaxListCount = 0;
    int _currentMinListCount = 0;
    BoundsCalculationMode _boundsCalculationMode = BoundsCalculationMode::FullSize;
    Bounds _listViewBounds;
    /// Units past the last cell that the list's end runs on by, for a stop on a cell's edge near the end; less than a
    /// cell. Each fill takes it back to 0.
    float _runOnPastEnd = 0;
};

}  // namespace zemlin::TScrollView

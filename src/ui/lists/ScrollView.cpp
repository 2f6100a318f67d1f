/*
 * Shows a long list with only as many cells as the view needs, taking them from a recycler and
 * having the adapter bind them. SetAdapter comes first and subscribes to data changes and clip
 * moves; a fill places one cell by its pivot and grows both ways, and clip moves then recycle
 * cells on one side and add them on the other. _firstContainerDataIndex and
 * _lastContainerDataIndex name the next entries to add before and after the shown ones, not the
 * shown ones themselves. Cell edges count down the list from the view's top, while coordinates
 * count y upwards.
 */
#include "ui/lists/ScrollView.h"

#include <algorithm>
#include <numbers>

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/scroll/Spring.h"
#include "storage/logging/QuexDebug.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/lists/TUIScrollView.h"

namespace zemlin::TScrollView {

ENGINE_REGISTER(ScrollView);

namespace {

constexpr float SCROLL_STRENGTH = 8;

void SetAxis(Vec3& vector, int axis, float value) {
    vector[axis] = value;
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Namespace("TScrollView")
        .Base<Component>()
        .Field("_arrangement", &ScrollView::_arrangement)
        .Field("_cellPaddingHorizontal", &ScrollView::_cellPaddingHorizontal)
        .Field("_cellPaddingVertical", &ScrollView::_cellPaddingVertical)
        .Field("_infinite", &ScrollView::_infinite)
        .Field("_boundsCalculationMode", &ScrollView::_boundsCalculationMode);
}

// The recycler.

void ScrollView::Recycler::AddToBeginningOfActiveContainers(Shared<Container> container) {
    // The active cells stand in list order, start first. FirstContainer, LastContainer and the
    // scrolling code rely on it, so new cells go in only at the ends.
    activeContainers.insert(activeContainers.begin(), std::move(container));
}

void ScrollView::Recycler::AddToEndOfActiveContainers(Shared<Container> container) {
    activeContainers.push_back(std::move(container));
}

Shared<Container> ScrollView::Recycler::FirstContainer() const {
    return activeContainers.empty() ? Shared<Container>() : activeContainers.front();
}

Shared<Container> ScrollView::Recycler::LastContainer() const {
    return activeContainers.empty() ? Shared<Container>() : activeContainers.back();
}

void ScrollView::Recycler::RecycleContainer(const Shared<Container>& container) {
    const Shared<Container> kept = container;  // The caller's reference may be the entry that is erased.
    std::erase_if(activeContainers, [&](const Shared<Container>& active) { return active.Get() == kept.Get(); });
    // The event comes before the cell joins the pool, so an adapter lets go of the old record
    // before the cell can be bound to another.
    kept->onRecycleContainer.Raise();
    _recycledContainers[kept->modelType].push_back(kept);
    if (kept->prefabInstance) {
        kept->modelTransform().SetLocalPosition({2.0f * Vec2(Display::Size()), 0});
    }
}

Shared<Container> ScrollView::Recycler::RequestContainer(int modelType) {
    if (_recycledContainers.empty()) {
        return {};
    }
    // Looking up a kind not seen before creates an empty pool for it. An empty answer tells the
    // adapter to make a cell.
    std::vector<Shared<Container>>& pool = _recycledContainers[modelType];
    if (pool.empty()) {
        return {};
    }
    Shared<Container> container = pool.front();
    pool.erase(pool.begin());
    return container;
}

void ScrollView::Recycler::RecycleActiveContainers() {
    // Walks a copy, because RecycleContainer erases from the vector.
    for (const Shared<Container>& container : std::vector(activeContainers)) {
        RecycleContainer(container);
    }
}

void ScrollView::Recycler::Clear() {
    // Active cells go to the pools first, so the loop below reaches every cell that the recycler
    // holds. Unlike RecycleActiveContainers alone, this destroys the objects, and nothing is left
    // to reuse.
    RecycleActiveContainers();
    for (const auto& [kind, pool] : _recycledContainers) {
        for (const Shared<Container>& container : pool) {
            if (container->prefabInstance) {
                Destroy(*container->prefabInstance);
            }
        }
    }
    _recycledContainers.clear();
}

void ScrollView::Recycler::SetActiveContainerPositions() {
    for (const Shared<Container>& container : activeContainers) {
        container->SetPosition();
    }
}

std::string ScrollView::Recycler::PrintActiveContainers() const {
    std::string text;
    for (const Shared<Container>& container : activeContainers) {
        text += container->ToString() + " \n";
    }
    return text;
}

// What screens call.

void ScrollView::WhenStarted() {
    _centerOnChild = Owner().Get<CenterOnChild>();
}

Ref<Panel> ScrollView::rootPanel() {
    // Looked up once and kept. Several methods read _rootPanel directly, so this must have run
    // before them; Initialize sees to it when an adapter is set.
    if (!_rootPanel) {
        _rootPanel = Owner().Get<Panel>();
    }
    return _rootPanel;
}

Ref<TUIScrollView> ScrollView::uiScrollView() {
    if (!_uiScrollView) {
        _uiScrollView = Owner().Get<TUIScrollView>();
    }
    return _uiScrollView;
}

void ScrollView::SetAdapter(Shared<AbstractListAdapter> adapter) {
    if (_recycler) {
        _recycler->Clear();
    }
    if (_adapter && _dataChangedDelegatesAdded) {
        // An adapter that this list no longer shows must not refill it.
        _adapter->onNotifyDataSetChanged.Remove(this, &ScrollView::OnDataSetChanged);
    }
    _adapter = std::move(adapter);
    // Lowered so that Initialize, given an adapter, subscribes to it and starts an empty recycler,
    // since cells made for the old adapter need not suit the new one.
    _dataChangedDelegatesAdded = false;
    Initialize();
    SetSelection(0, ContainerPivot::Top, 0);
    if (uiScrollView()) {
        uiScrollView()->UpdateScrollBar();
    }
}

void ScrollView::Initialize() {
    if (_adapter && !_dataChangedDelegatesAdded) {
        _adapter->onNotifyDataSetChanged.Add(this, &ScrollView::OnDataSetChanged);
        // The panel outlives a change of adapter. Without the removal a second adapter would leave
        // two subscriptions, and each clip move would be handled twice.
        rootPanel()->OnClipMoved.Remove(this, &ScrollView::OnClipMove);
        rootPanel()->OnClipMoved.Add(this, &ScrollView::OnClipMove);
        _dataChangedDelegatesAdded = true;
        _recycler = std::make_unique<Recycler>();
    }
    if (uiScrollView()) {
        uiScrollView()->axes = Vertical() ? ScrollAxes::Vertical : ScrollAxes::Horizontal;
        uiScrollView()->scrollView = this;
    }
}

void ScrollView::SetSelection(int positionIndex, ContainerPivot containerPivot, float offset) {
    if (!_adapter) {
        QuexDebug::LogError(Owner().Name() + " : Set the adapter first.", &Owner());
        return;
    }
    if (uiScrollView()) {
        uiScrollView()->SetMomentum({});
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // An index past the end opens the list at its last entry.
    FillFromIndex(std::clamp(positionIndex, 0, std::max(0, GetLastDataEntryIndex())), offset, containerPivot);
}

// Moves a view that rests inside its first cell to one of that cell's edges. With the cell from
// 100 to 180 and the view at 130, the next edge is 50 further on and the previous one 30 back. If
// only 40 of content remain below the view, the next edge is refused and 100 is tried. Either edge
// must also keep the entry shownWhole fully in sight, unless that entry has no cell.
void ScrollView::StopOnCellEdge(int shownWhole) {
    const Ref<TUIScrollView> pane = uiScrollView();
    if (!Vertical() || infinite() || !pane || !_recycler->HasActiveContainers()) {
        return;
    }
    const float s = ScrollPosition();
    const Container& first = *_recycler->FirstContainer();
    constexpr float SLACK = 0.01f;  // Units: less is rounding.
    if (first.top >= s - SLACK || first.bottom <= s + SLACK) {
        return;
    }
    // Moving the panel up by d moves the view down the list by d; it may go as far as the content's foot.
    const float room = _rootPanel->FinalClip().Min().y - pane->ContentBounds().Min().y;
    // What stands over the view's foot hides the cells under it as well as the clip does.
    const float sight = ExtentAlong() - pane->FootReserve();
    const std::vector<Shared<Container>>& shown = _recycler->activeContainers;
    const auto kept =
        std::ranges::find_if(shown, [&](const Shared<Container>& cell) { return cell->positionIndex == shownWhole; });
    // Uses top plus height, not bottom, as the gap after the cell may be hidden.
    const auto keepsInSight = [&](float viewTop) {
        return kept == shown.end() ||
               ((*kept)->top >= viewTop - SLACK && (*kept)->top + (*kept)->height <= viewTop + sight + SLACK);
    };
    const auto stopAt = [&](float edge) { pane->ScrollTo(_rootPanel->Node().LocalPosition() + Vec3(0, edge - s, 0)); };
    // Near the list's end the next edge would leave a blank under the last row; the previous edge shows the top row
    // whole and cuts the bottom one instead.
    for (const float edge : {first.bottom, first.top}) {
        if (edge - s <= room + SLACK && keepsInSight(edge)) {
            stopAt(edge);
            return;
        }
    }
    // Where that bottom one is the row that the list was opened for, it goes on to the next edge all the same, and the
    // list's end runs on by the blank under its last row, which is less than a row, so that a touch does not spring
    // it back.
    if (keepsInSight(first.bottom)) {
        // For a first cell that ends 50 further on with 40 of content left, the list runs on by
        // 10.
        _runOnPastEnd = first.bottom - s - room;
        stopAt(first.bottom);
    }
}

Bounds ScrollView::listViewBounds() const {
    Bounds bounds = _listViewBounds;
    // Half the run-on goes to the centre and half to the extents, so the top edge stays and only
    // the foot moves: centre -100 with extent 200 and run-on 10 becomes -105 and 205.
    bounds.centre.y -= _runOnPastEnd / 2;
    bounds.extents.y += _runOnPastEnd / 2;
    return bounds;
}

Shared<Container> ScrollView::GetFirstVisibleContainerOnScreen() const {
    return _recycler ? _recycler->FirstContainer() : Shared<Container>();
}

int ScrollView::GetDataEntryCount() const {
    return _adapter ? _adapter->GetDataEntryCount() : 0;
}

void ScrollView::OnDataSetChanged(int selection) {
    if (GetDataEntryCount() > 0) {
        SetSelection(selection, ContainerPivot::Top, 0);
    } else {
        // FillFromIndex returns early when there are no entries and would leave the old cells
        // standing, so an emptied list is cleared here instead.
        ClearList();
    }
    if (uiScrollView()) {
        uiScrollView()->UpdateScrollBar();
    }
    ResetPanel();
}

void ScrollView::ClearList() {
    StopSpring();
    _runOnPastEnd = 0;
    _firstContainerDataIndex = 0;
    _lastContainerDataIndex = 0;
    _nextAppendPosition = {};
    _nextPrependPosition = {};
    ResetPanel();
    if (_recycler) {
        _recycler->Clear();
    }
}

void ScrollView::ResetPanel() {
    rootPanel()->Node().SetLocalPosition({});
    rootPanel()->SetClipOffset({});
}

void ScrollView::StopSpring() {
    if (const auto spring = Owner().Get<Spring>()) {
        // Only switched off, since CancelLoading keeps a reference to the spring and starts it
        // again.
        spring->SetEnabled(false);
    }
}

// Filling.

float ScrollView::PaddingAlong() const {
    return static_cast<float>(Vertical() ? _cellPaddingVertical : _cellPaddingHorizontal);
}

float ScrollView::ExtentAlong() const {
    const Vec2 clip = _rootPanel->ClipSize();
    return Vertical() ? clip.y : clip.x;
}

Shared<Container> ScrollView::TakeContainer(int dataIndex, bool isMeasurePass) {
    // The cell returned is in neither the active list nor a pool. The caller has to add it or
    // recycle it, or Clear will not find its object to destroy.
    const Shared<Container> pooled = _recycler->RequestContainer(_adapter->GetModelType(dataIndex));
    return _adapter->GetContainer(pooled, dataIndex, isMeasurePass);
}

// Builds the view anew around one entry. The order matters: old cells go first, the panel returns
// to zero before anything is measured against its clip, and the indices are set before the bounds,
// which count the entries before the first one. For an empty list nothing changes.
void ScrollView::FillFromIndex(int index, float offset, ContainerPivot pivot) {
    const int count = GetDataEntryCount();
    if (count == 0 || index < 0 || index > count) {
        return;
    }
    StopSpring();
    _recycler->Clear();
    ResetPanel();
    _runOnPastEnd = 0;
    _firstContainerDataIndex = index;
    _lastContainerDataIndex = index;
    _listViewBounds = CalculateVirtualRelativeWidgetBounds(_boundsCalculationMode);

    if (const Shared<Container> first = TakeContainer(index, false)) {
        // A cell left in the pool by the measure pass would keep the size it had for another
        // entry, so the first cell is measured afresh.
        first->isMeasured = false;
        first->Measure(true);
        PlaceFirst(*first, offset, pivot);
        first->SetModelType(_adapter->GetModelType(index));
        first->SetParent(rootPanel()->Node());
        // Opened at entry 5, the list has 4 as the next entry to add above and 6 below.
        --_firstContainerDataIndex;
        ++_lastContainerDataIndex;
        first->positionIndex = index;
        WrapIndices();
        _recycler->AddToEndOfActiveContainers(first);
        FillForward();
        FillBackward();
        if (Vertical() && !infinite()) {
            // The foot is settled before the top. Three cells of 40 in a view of 300 are first
            // pushed down to the foot, which leaves room above entry 0; the second step then hangs
            // them from the top, so a short list ends up there.
            SettleBottomEnd();
            SettleTopEnd();
        }
    }
    // These remember how far the list has reached either way, so that scrolling back over known
    // entries does not add them to the bounds twice.
    _currentMaxListCount = _lastContainerDataIndex;
    _currentMinListCount = _firstContainerDataIndex;

    if (_boundsCalculationMode == BoundsCalculationMode::Incremental && _recycler->HasActiveContainers()) {
        _listViewBounds = CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode::Incremental);
        const Container& first = *_recycler->FirstContainer();
        if (Vertical()) {
            // The bounds were built as if the first shown cell began at the view's top. If it
            // begins 30 above, at top -30, the centre rises by 30.
            _listViewBounds.centre.y -= first.top;
        } else {
            _listViewBounds.centre.x += first.left;
        }
    }
    onPreLayout.Raise();
    // Until now only coordinates were set. The objects move together here, after the listeners of
    // onPreLayout have run.
    _recycler->SetActiveContainerPositions();
}

void ScrollView::PlaceFirst(Container& container, float offset, ContainerPivot pivot) {
    const Vec2 centre = _rootPanel->ClipCentre();
    const Vec2 clip = _rootPanel->ClipSize();
    const float w = container.width;
    const float h = container.height;
    const Vec3 c = container.bounds.centre;
    float x = 0;
    float y = 0;
    float lead = 0;
    // lead is how far down the list the cell starts, and y is where its object goes. In a view 400
    // high centred on 0, a cell 100 high with its bounds centred gets y 150 and lead 0 for Top, y
    // 0 and lead 150 for Center, and y -150 and lead 300 for Bottom. Only None reads offset.
    switch (pivot) {
        case ContainerPivot::Top:
            y = centre.y + clip.y / 2 - h / 2 - c.y;
            x = centre.x - clip.x / 2 + w / 2 + c.x;
            break;
        case ContainerPivot::Center:
            lead = Vertical() ? clip.y / 2 - h / 2 : clip.x / 2 - w / 2;
            break;
        case ContainerPivot::Bottom:
            y = centre.y - clip.y / 2 + h / 2 - c.y;
            x = centre.x + clip.x / 2 - w / 2 + c.x;
            lead = Vertical() ? clip.y - h : clip.x - w;
            break;
        case ContainerPivot::None:
            y = centre.y + clip.y / 2 - h / 2 - c.y - offset;
            x = centre.x - clip.x / 2 + w / 2 + c.x + offset;
            lead = offset;
            break;
    }
    if (Vertical()) {
        container.coordinates = {centre.x, y};
        container.top = lead;
        container.bottom = lead + h + PaddingAlong();
        container.left = 0;
        container.right = w;
        _listViewBounds.centre.y -= lead;
    } else {
        container.coordinates = {x, centre.y};
        container.top = 0;
        container.bottom = h;
        container.left = lead;
        container.right = lead + w + PaddingAlong();
        _listViewBounds.centre.x += lead + c.x;
    }
}

void ScrollView::WrapIndices() {
    if (!infinite()) {
        return;
    }
    const int count = GetDataEntryCount();
    // With 10 entries, -1 becomes 9 and 10 becomes 0, so the filling loops never meet an end and
    // stop only on a full view, a missing cell or one without size.
    if (_firstContainerDataIndex < 0) {
        _firstContainerDataIndex = count - 1;
    }
    if (_lastContainerDataIndex >= count) {
        _lastContainerDataIndex = 0;
    }
}

void ScrollView::FillForward() {
    const int count = GetDataEntryCount();
    while (_lastContainerDataIndex < count) {
        const Container& last = *_recycler->LastContainer();
        if ((Vertical() ? last.bottom : last.right) >= ExtentAlong()) {
            break;
        }
        const Shared<Container> next = TakeContainer(_lastContainerDataIndex, false);
        if (!next) {
            break;  // An entry without a cell ends the pass rather than holding it up for ever.
        }
        AppendContainer(_lastContainerDataIndex, next, false);
        if (Vertical() ? next->bottom <= last.bottom : next->right <= last.right) {
            break;  // Cells without size would never fill the view.
        }
        WrapIndices();
    }
}

void ScrollView::FillBackward() {
    while (_firstContainerDataIndex >= 0) {
        const Container& first = *_recycler->FirstContainer();
        // The cell added last must start at or above the view's top: from a first cell at 150,
        // cells taking 100 each bring it to 50 and then -50.
        if ((Vertical() ? first.top : first.left) <= 0) {
            break;
        }
        const Shared<Container> previous = TakeContainer(_firstContainerDataIndex, false);
        if (!previous) {
            break;
        }
        PrependContainer(_firstContainerDataIndex, previous, false);
        if (Vertical() ? previous->top >= first.top : previous->left >= first.left) {
            break;
        }
        WrapIndices();
    }
}

void ScrollView::SettleBottomEnd() {
    const int count = GetDataEntryCount();
    const float H = _rootPanel->ClipSize().y;
    // What covers the view's foot, the last entry stays above.
    const float reserve = uiScrollView() ? uiScrollView()->FootReserve() : 0;
    const float foot = H - reserve;
    const Shared<Container> last = _recycler->LastContainer();
    if (_lastContainerDataIndex != count || last->bottom >= foot) {
        return;
    }
    // The list ends above the view's bottom: build it again upwards from its last entry.
    const float oldHeight = last->height;
    const float oldCentreY = last->bounds.centre.y;
    const float oldY = last->coordinates.y;
    _recycler->RecycleActiveContainers();
    _firstContainerDataIndex = count - 1;
    _lastContainerDataIndex = count - 1;
    const Shared<Container> end = TakeContainer(count - 1, false);
    if (!end) {
        return;
    }
    end->isMeasured = false;
    end->Measure(true);
    const Vec2 centre = _rootPanel->ClipCentre();
    // In a view 400 high centred on 0 with 60 covered at the foot, a last cell 100 high goes to y
    // -90, its top at 240 and its bottom at 340. Its bottom takes no gap, as nothing follows this
    // cell.
    end->coordinates = {centre.x, centre.y - H / 2 + reserve + oldHeight / 2 - oldCentreY};
    end->top = foot - end->height;
    end->bottom = foot;
    end->left = 0;
    end->right = end->width;
    end->positionIndex = count - 1;
    end->SetModelType(_adapter->GetModelType(count - 1));
    end->SetParent(_rootPanel->Node());
    _recycler->AddToEndOfActiveContainers(end);
    --_firstContainerDataIndex;
    ++_lastContainerDataIndex;
    FillBackward();
    // The bounds follow the last entry: if it went from y -20 to -90, the centre falls by 70.
    _listViewBounds.centre.y -= oldY - end->coordinates.y;
}

void ScrollView::SettleTopEnd() {
    const float H = _rootPanel->ClipSize().y;
    const Shared<Container> first = _recycler->FirstContainer();
    // An index below 0 means that entry 0 is shown, and a positive top means that there is blank
    // space over it.
    if (_firstContainerDataIndex >= 0 || first->top <= 0) {
        return;
    }
    // Room is left above entry 0: build the list again downwards from it.
    const float oldHeight = first->height;
    const float oldCentreY = first->bounds.centre.y;
    const float oldY = first->coordinates.y;
    _recycler->RecycleActiveContainers();
    _firstContainerDataIndex = 0;
    _lastContainerDataIndex = 0;
    const Shared<Container> start = TakeContainer(0, false);
    if (!start) {
        return;
    }
    start->isMeasured = false;
    start->Measure(true);
    const Vec2 centre = _rootPanel->ClipCentre();
    start->coordinates = {centre.x, centre.y + H / 2 - oldHeight / 2 - oldCentreY};
    start->top = 0;
    start->bottom = start->height;
    start->left = 0;
    start->right = start->width;
    start->positionIndex = 0;
    start->SetModelType(_adapter->GetModelType(0));
    start->SetParent(_rootPanel->Node());
    _recycler->AddToEndOfActiveContainers(start);
    --_firstContainerDataIndex;
    ++_lastContainerDataIndex;
    FillForward();
    _listViewBounds.centre.y -= oldY - start->coordinates.y;
}

// Makes a taken cell ready to stand for an entry. positionIndex lets scrolling find the entry
// again when the cell leaves, and the kind decides which pool it goes to. Measure and SetParent do
// their work only the first time, so a pooled cell passes through cheaply.
Container& ScrollView::TakeUp(int position, Container& cell) {
    cell.positionIndex = position;
    cell.SetModelType(_adapter->GetModelType(position));
    cell.SetParent(rootPanel()->Node());
    cell.Measure(true);
    return cell;
}

void ScrollView::AppendContainer(int position, const Shared<Container>& container, bool setPosition) {
    Container& cell = TakeUp(position, *container);
    const float padH = static_cast<float>(_cellPaddingHorizontal);
    const float padV = static_cast<float>(_cellPaddingVertical);
    if (const Shared<Container> lastShared = _recycler->LastContainer()) {
        const Container& last = *lastShared;
        const Vec3 c = cell.bounds.centre;
        const Vec3 lc = last.bounds.centre;
        // Origins are spaced by half of each height plus the gap, corrected for bounds that are
        // not centred on the origin. Below a cell 100 high at y 0, one of 60 with a gap of 10 goes
        // to y -90.
        _nextAppendPosition = {last.coordinates.x + cell.width / 2 + last.width / 2 + padH + lc.x - c.x,
                               last.coordinates.y - (cell.height / 2 + last.height / 2 + padV - lc.y + c.y)};
        cell.top = last.bottom;
        cell.bottom = last.bottom + cell.height + padV;
        cell.left = last.right;
        cell.right = last.right + cell.width + padH;
    }
    const Vec2 centre = _rootPanel->ClipCentre();
    cell.coordinates = Vertical() ? Vec2(centre.x, _nextAppendPosition.y) : Vec2(_nextAppendPosition.x, centre.y);
    _recycler->AddToEndOfActiveContainers(container);
    ++_lastContainerDataIndex;
    // Filling passes false, as FillFromIndex places all cells at the end; scrolling passes true to
    // show the cell at once.
    if (setPosition) {
        cell.SetPosition();
    }
}

void ScrollView::PrependContainer(int position, const Shared<Container>& container, bool setPosition) {
    Container& cell = TakeUp(position, *container);
    const float padH = static_cast<float>(_cellPaddingHorizontal);
    const float padV = static_cast<float>(_cellPaddingVertical);
    if (const Shared<Container> firstShared = _recycler->FirstContainer()) {
        const Container& first = *firstShared;
        const Vec3 c = cell.bounds.centre;
        const Vec3 fc = first.bounds.centre;
        _nextPrependPosition = {first.coordinates.x - (cell.width / 2 + first.width / 2 + padH + c.x - fc.x),
                                first.coordinates.y + (cell.height / 2 + first.height / 2 + padV - c.y + fc.y)};
        cell.bottom = first.top;
        cell.top = first.top - cell.height - padV;
        cell.right = first.left;
        cell.left = first.left - cell.width - padH;
    }
    const Vec2 centre = _rootPanel->ClipCentre();
    cell.coordinates = Vertical() ? Vec2(centre.x, _nextPrependPosition.y) : Vec2(_nextPrependPosition.x, centre.y);
    _recycler->AddToBeginningOfActiveContainers(container);
    --_firstContainerDataIndex;
    if (setPosition) {
        cell.SetPosition();
    }
}

// Scrolling.

float ScrollView::ScrollPosition() const {
    // Both grow as the list is scrolled towards its end: the panel moves up, or the clip offset
    // moves right.
    return Vertical() ? _rootPanel->Node().LocalPosition().y : _rootPanel->ClipOffset().x;
}

bool ScrollView::ShouldRecycleContainer(const Container& container) const {
    const float s = ScrollPosition();
    const Vec2 clip = _rootPanel->ClipSize();
    const float c = Vertical() ? container.bounds.centre.y : container.bounds.centre.x;
    if (!Vertical()) {
        return s > container.right || s + clip.x - c < container.left;
    }
    // bottom includes the gap, so the padding brings the test back to the cell itself. A cell from
    // 0 with height 100 and gap 10 leaves once the view has passed 100.
    return container.bottom < s + static_cast<float>(_cellPaddingVertical) ||
           container.top > s + clip.y - c + static_cast<float>(_cellPaddingHorizontal);
}

void ScrollView::OnClipMove() {
    if (!_adapter || !_recycler) {
        return;
    }
    HandleScroll(true);
    HandleScroll(false);
    if (infinite()) {
        const Vec2 offset = _rootPanel->ClipOffset();
        // The bounds of an endless list are three views long; centring them on the view again
        // keeps both ends out of reach.
        SetAxis(_listViewBounds.centre, Vertical() ? 1 : 0, Vertical() ? offset.y : offset.x);
    }
}

// Scrolled towards its end, the list recycles the cells that left at its start and adds cells at its end; scrolled
// back, the mirror image.
void ScrollView::HandleScroll(bool towardsEnd) {
    Recycler& cells = *_recycler;
    if (!cells.HasActiveContainers()) {
        return;
    }
    const auto leaving = [&] { return towardsEnd ? cells.FirstContainer() : cells.LastContainer(); };
    const auto growing = [&] { return towardsEnd ? cells.LastContainer() : cells.FirstContainer(); };
    // One cell always stays, even after a jump past all of them, because the next cell is placed
    // against it. The index is read before the recycling, as leaving() names the neighbour
    // afterwards; it marks the recycled entry as the next to add back.
    while (cells.activeContainers.size() > 1 && ShouldRecycleContainer(*leaving())) {
        (towardsEnd ? _firstContainerDataIndex : _lastContainerDataIndex) = leaving()->positionIndex;
        cells.RecycleContainer(leaving());
        (towardsEnd ? _nextPrependPosition : _nextAppendPosition) = leaving()->coordinates;
    }
    const int count = GetDataEntryCount();
    const float s = ScrollPosition();
    const Vec2 clip = _rootPanel->ClipSize();
    const float padding = static_cast<float>(_cellPaddingVertical);
    // The edge of a cell on the side where the list grows.
    const auto outerEdge = [&](const Container& cell) {
        return towardsEnd ? (Vertical() ? cell.bottom : cell.right) : (Vertical() ? cell.top : cell.left);
    };
    const auto leavesRoom = [&](const Container& cell) {
        return towardsEnd ? outerEdge(cell) < (Vertical() ? s + clip.y - padding : s + clip.x)
                          : (Vertical() ? s + padding : s) < outerEdge(cell);
    };
    // A reference: AppendContainer and PrependContainer move the index on, so the tests after them
    // see the new value, one beyond the added entry.
    int& index = towardsEnd ? _lastContainerDataIndex : _firstContainerDataIndex;
    while ((towardsEnd ? index < count : index >= 0) && leavesRoom(*growing())) {
        const float reached = outerEdge(*growing());
        const Shared<Container> cell = TakeContainer(index, false);
        if (!cell) {
            break;
        }
        const bool incremental = _boundsCalculationMode == BoundsCalculationMode::Incremental;
        if (towardsEnd) {
            AppendContainer(index, cell, true);
            if (index > _currentMaxListCount) {
                if (incremental) {
                    AppendContainerToBounds(*cell);
                }
                _currentMaxListCount = index;
            }
        } else {
            PrependContainer(index, cell, true);
            if (index < _currentMinListCount) {
                if (incremental) {
                    PrependContainerToBounds(*cell);
                }
                _currentMinListCount = index;
            }
        }
        // Must follow the bounds update, which reads the index before it wraps.
        WrapIndices();
        // A cell that takes the list no further would be added for ever.
        if (towardsEnd ? outerEdge(*cell) <= reached : outerEdge(*cell) >= reached) {
            break;
        }
    }
}

// Bounds.

Bounds ScrollView::CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode mode) {
    // There are three ways to the bounds: the sum of the shown cells, a fixed box for an endless
    // list, or a measure pass over every entry, whose cost grows with the list.
    const Vec2 centre = rootPanel()->ClipCentre();
    const Vec2 clip = _rootPanel->ClipSize();
    const float padH = static_cast<float>(_cellPaddingHorizontal);
    const float padV = static_cast<float>(_cellPaddingVertical);
    const auto box = [](Vec3 middle, Vec3 size) { return Bounds{middle, size / 2.0f}; };

    if (mode == BoundsCalculationMode::Incremental) {
        float sum = 0;
        for (const Shared<Container>& container : _recycler->activeContainers) {
            sum += Vertical() ? container->height + padV : container->width + padH;
        }
        return Vertical() ? box({0, -sum / 2 + clip.y / 2 + centre.y, 0}, {clip.x, sum, 0})
                          : box({sum / 2 - clip.x / 2 + centre.x, 0, 0}, {sum, clip.y, 0});
    }
    if (infinite()) {
        return Vertical() ? box({}, {clip.x, 3 * clip.y, 0}) : box({}, {3 * clip.x, clip.y, 0});
    }

    float sum = 0;
    float before = 0;
    float depth = 0;
    for (int index = 0; index < GetDataEntryCount(); ++index) {
        const Shared<Container> container = TakeContainer(index, true);
        if (!container) {
            continue;
        }
        container->SetModelType(_adapter->GetModelType(index));
        container->Measure(true);
        container->SetParent(_rootPanel->Node());
        const float along = Vertical() ? container->height + padV : container->width + padH;
        sum += along;
        if (index < _firstContainerDataIndex) {
            before += along;
        }
        depth += container->bounds.Size().z;
        // Returned at once, so that one cell of a kind can serve every entry of that kind during
        // the pass.
        _recycler->RecycleContainer(container);
    }
    // The gap after the last entry is left out. Ten entries of 50 with gap 10, opened at entry 3
    // in a view of 400 around 0, give sum 600 and before 180: the centre is 85 and the height 590,
    // so the box's top is 380, or 180 above the view.
    return Vertical()
               ? box({centre.x, -sum / 2 + clip.y / 2 + before + padV / 2 + centre.y, 0}, {clip.x, sum - padV, depth})
               : box({sum / 2 - clip.x / 2 - before + centre.x - padH / 2, centre.y, 0}, {sum - padH, clip.y, depth});
}

void ScrollView::AppendContainerToBounds(const Container& container) {
    // Holds because AppendContainer has already moved the index on. The last entry has no gap
    // after it.
    const bool final = _lastContainerDataIndex == GetDataEntryCount();
    Bounds& b = _listViewBounds;
    if (Vertical()) {
        const float grow = container.height + (final ? 0 : static_cast<float>(_cellPaddingVertical));
        // Half to each keeps the start edge still: a cell of 60 with gap 10 adds 35 to the extent
        // and lowers the centre by 35, so only the foot moves, by 70.
        b.extents.y += grow / 2;
        b.centre.y -= grow / 2;
    } else {
        const float grow = container.width + (final ? 0 : static_cast<float>(_cellPaddingHorizontal));
        b.extents.x += grow / 2;
        b.centre.x += grow / 2;
    }
}

void ScrollView::PrependContainerToBounds(const Container& container) {
    Bounds& b = _listViewBounds;
    if (Vertical()) {
        const float grow = container.height + static_cast<float>(_cellPaddingVertical);
        b.extents.y += grow / 2;
        b.centre.y += grow / 2;
    } else {
        const float grow = container.width + static_cast<float>(_cellPaddingHorizontal);
        b.extents.x += grow / 2;
        b.centre.x -= grow / 2;
    }
}

// Smooth scrolls.

void ScrollView::SmoothScrollToOffset(Vec3 localOffset, Callback<> onFinished, float strength) {
    const Ref<TUIScrollView> pane = uiScrollView();
    // The panel goes against the offset, and an axis that the pane does not move along is left
    // alone. Without a pane both axes move.
    Vec3 target = rootPanel()->Node().LocalPosition();
    if (!pane || pane->MovesHorizontally()) {
        target.x -= localOffset.x;
    }
    if (!pane || pane->MovesVertically()) {
        target.y -= localOffset.y;
    }
    const Ref<Spring> spring = Spring::Start(_rootPanel->Owner(), target, strength);
    spring->OnFinished.Add(onFinished);
}

void ScrollView::SmoothScrollToItem(Transform& target, ContainerPivot containerPivot, Callback<> onFinished) {
    if (_centerOnChild) {
        // The component takes over the whole move, so the pivot and onFinished play no part on
        // this path.
        _centerOnChild->CenterOnTransform(target, false);
        return;
    }
    const Panel& panel = *rootPanel();
    Pivot edge = Pivot::Centre;
    if (containerPivot == ContainerPivot::Top) {
        edge = Vertical() ? Pivot::Top : Pivot::Left;
    } else if (containerPivot == ContainerPivot::Bottom) {
        edge = Vertical() ? Pivot::Bottom : Pivot::Right;
    }
    const Mat4 toPanel = panel.Node().WorldToLocal();
    Vec3 offset = TransformPoint(toPanel, target.Position()) - TransformPoint(toPanel, panel.WorldPoint(edge));
    if (const auto widget = target.Owner().Get<Widget>();
        widget && (containerPivot == ContainerPivot::Top || containerPivot == ContainerPivot::Bottom)) {
        // Turns the distance from the item's centre into one from its edge. For Top, an item at y
        // 50 that is 100 high under an edge at 200 gives -150 + 50 = -100, so the panel rises by
        // 100.
        const float sign = containerPivot == ContainerPivot::Top ? 1.0f : -1.0f;
        if (Vertical()) {
            offset.y += sign * static_cast<float>(widget->Height()) / 2;
        } else {
            offset.x -= sign * static_cast<float>(widget->Width()) / 2;
        }
    }
    SmoothScrollToOffset(offset, std::move(onFinished), SCROLL_STRENGTH);
}

void ScrollView::SmoothScrollToIndex(int dataIndex, ContainerPivot containerPivot, Callback<> onFinished) {
    if (!_adapter || !_recycler || GetDataEntryCount() == 0) {
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, GetLastDataEntryIndex());
    for (const Shared<Container>& container : _recycler->activeContainers) {
        if (container->positionIndex == dataIndex) {
            SmoothScrollToItem(container->modelTransform(), containerPivot, std::move(onFinished));
            return;
        }
    }
    // Not shown: estimate the way there from the sizes of the entries in between.
    const bool later = dataIndex >= _lastContainerDataIndex;
    const float padding = PaddingAlong();
    float distance = 0;
    const int step = later ? 1 : -1;
    // With entries 3 to 7 shown, a scroll to 10 adds up 8, 9 and 10; at 110 each the panel moves
    // 330. Towards entry 1 it adds 2 and 1 and moves 220 the other way.
    for (int index = later ? _lastContainerDataIndex : _firstContainerDataIndex;
         index >= 0 && index < GetDataEntryCount() && (later ? index <= dataIndex : index >= dataIndex);
         index += step) {
        const Shared<Container> container = TakeContainer(index, true);
        if (!container) {
            continue;
        }
        container->SetModelType(_adapter->GetModelType(index));
        container->Measure(true);
        container->SetParent(_rootPanel->Node());
        distance += (Vertical() ? container->height : container->width) + padding;
        _recycler->RecycleContainer(container);
    }
    // Later entries: the content moves up, or left.
    const float along = later ? distance : -distance;
    SmoothScrollToOffset(Vertical() ? Vec3(0, -along, 0) : Vec3(along, 0, 0), std::move(onFinished), SCROLL_STRENGTH);
}

void ScrollView::Recenter() {
    if (_centerOnChild) {
        _centerOnChild->Recenter();
    }
}

void ScrollView::CancelLoading() {
    if (!_springPanel) {
        _springPanel = Owner().Get<Spring>();
    }
    if (_springPanel) {
        _springPanel->target = {};
        _springPanel->SetEnabled(true);
    }
}

Routine ScrollView::AnimateSwapPositions(int dataPosition1, int dataPosition2, float time, Callback<> onComplete) {
    // Holding the containers keeps them alive over the frames that follow, should the list recycle
    // them meanwhile.
    Shared<Container> first;
    Shared<Container> second;
    for (const Shared<Container>& container :
         _recycler ? _recycler->activeContainers : std::vector<Shared<Container>>{}) {
        if (container->positionIndex == dataPosition1) {
            first = container;
        } else if (container->positionIndex == dataPosition2) {
            second = container;
        }
    }
    if (!first || !second) {
        onComplete();
        co_return;
    }
    const Vec3 origin1 = first->modelTransform().LocalPosition();
    const Vec3 origin2 = second->modelTransform().LocalPosition();
    for (float elapsed = 0; time > 0;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        if (elapsed >= time) {
            break;
        }
        // A quarter sine starts fast and slows down: halfway through the time, k is about 0.71.
        const float k = Clamp01(std::sin(elapsed * std::numbers::pi_v<float> / 2 / time));
        first->modelTransform().SetLocalPosition(Lerp(origin1, origin2, k));
        second->modelTransform().SetLocalPosition(Lerp(origin2, origin1, k));
    }
    first->modelTransform().SetLocalPosition(origin2);
    second->modelTransform().SetLocalPosition(origin1);
    // The entry numbers belong to the places, not to the cells, so they change over too.
    std::swap(first->positionIndex, second->positionIndex);
    onComplete();
}

}  // namespace zemlin::TScrollView

/*
 * Shows a scrolling list of options with tick marks, one or several at a time, and reports the
 * ticked ones through a callback when it is hidden. `Init` must come first, as it creates the
 * adapter; `Initialize` then supplies the options and ticks. `_items` keeps the options,
 * `_indicators` the ticks by id, and `_contentList` the rows, which popup and adapter share. Rows
 * are only views: a click finds its option through the id held in the row's helper, changes
 * `_indicators`, and rows are redrawn from there.
 */
#include "ui/popups/ScrollListSelectPopup.h"

#include <algorithm>

#include "engine/assets/BoundHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "storage/logging/QuexDebug.h"
#include "ui/lists/Container.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

ENGINE_REGISTER(ScrollListPopupCellHelper);
ENGINE_REGISTER(ScrollListSelectPopup);

namespace {

// The popup whose `Init` ran last; empty until then.
constinit Ref<ScrollListSelectPopup> current;

}  // namespace

/// Binds options and gaps into rows of their two templates.
class ScrollListSelectPopup::ScrollListSelectAdapter : public TScrollView::AbstractListAdapter {
public:
    static constexpr int DEBUGSETTINGS_TOGGLE_PREFAB = 0;
    static constexpr int DEBUGSETTINGS_BUTTON_PREFAB = 1;
    static constexpr int DEBUGSETTINGS_SPACE_PREFAB = 2;

    // The list is shared, not copied, so rows the popup adds or clears later show up here without
    // a new adapter.
    ScrollListSelectAdapter(Shared<std::vector<ScrollListPopupCell>> list, Ref<ScrollListSelectPopup> popup,
                            Ref<SceneObject> togglePrefab, Ref<SceneObject> spacePrefab)
        : _list(std::move(list)),
          _scrollListSettingsPopup(std::move(popup)),
          _scrollListTogglePrefab(std::move(togglePrefab)),
          _scrollListSpacePrefab(std::move(spacePrefab)) {}

    int GetDataEntryCount() const override { return static_cast<int>(_list->size()); }

    // Keeps toggle rows and gaps apart. A gap's row has no helper, so a toggle bound to it would
    // show neither title nor tick.
    int GetModelType(int index) const override {
        return _list->at(index).cellType == ScrollListPopupCellType::Space ? DEBUGSETTINGS_SPACE_PREFAB
                                                                           : DEBUGSETTINGS_TOGGLE_PREFAB;
    }

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override {
        const ScrollListPopupCell& cell = _list->at(dataIndex);
        if (!container) {
            container = MakeContainer(cell.cellType);
        }
        // A measuring pass gets the bare row; title, id and tick are filled in only for a real
        // binding.
        if (isMeasurePass) {
            return container;
        }
        if (cell.cellType != ScrollListPopupCellType::Toggle) {
            // A type other than toggle or gap still gets a row, made from the toggle template, but
            // it stays unbound and is logged.
            if (cell.cellType != ScrollListPopupCellType::Space) {
                QuexDebug::LogError("No cell type match for: " + EnumName(cell.cellType));
            }
            return container;
        }
        // `any_cast` throws if the container holds another type, so `MakeContainer` stores this
        // same type for gaps too.
        const auto references = std::any_cast<Shared<ScrollListPopupCellReferences>>(container->controlComponent);
        if (const Ref<ScrollListPopupCellHelper> helper = references->scrollListPopopCellHelper) {
            if (helper->Title) {
                helper->Title->SetText(cell.cellTitle);
            }
            // A row may have shown another option before, so its id is replaced along with the
            // title; clicks read the id from here.
            helper->cellID = cell.cellID;
            // The tick comes from the popup and not from the cell, so it survives scrolling and a
            // rebuild of the list.
            helper->ShowTicked(_scrollListSettingsPopup && _scrollListSettingsPopup->IsTicked(cell.cellID));
        }
        return container;
    }

private:
    Shared<TScrollView::Container> MakeContainer(ScrollListPopupCellType type) {
        const bool space = type == ScrollListPopupCellType::Space;
        auto container = MakeShared<TScrollView::Container>(space ? _scrollListSpacePrefab : _scrollListTogglePrefab);
        SceneObject& row = *container->prefabInstance;
        row.SetActive(true);  // The templates wait switched off inside the popup.
        auto references = MakeShared<ScrollListPopupCellReferences>();
        if (!space) {
            references->scrollListPopopCellHelper = row.GetInChildren<ScrollListPopupCellHelper>();
            Ref<Button> button = row.Get<Button>();
            if (!button) {
                button = row.Add<Button>();
            }
            references->uiEventListener = button;
            // Added once, when the row is made, so binding the row again does not add a second
            // click. The argument is the row itself, whose current id is read at the time of the
            // click.
            button->onClick.push_back(BoundHandler{.target = Ref<Component>(_scrollListSettingsPopup.Get()),
                                                   .handler = "OnClickContainer",
                                                   .objectArgument = Ref<Object>(&row)});
        }
        container->controlComponent = references;
        return container;
    }

    Shared<std::vector<ScrollListPopupCell>> _list;
    Ref<ScrollListSelectPopup> _scrollListSettingsPopup;
    Ref<SceneObject> _scrollListTogglePrefab;
    Ref<SceneObject> _scrollListSpacePrefab;
};

void ScrollListPopupCellHelper::Describe(TypeBuilder<ScrollListPopupCellHelper>& type) {
    type.Base<Component>()
        .Field("Title", &ScrollListPopupCellHelper::Title)
        .Field("OffIcon", &ScrollListPopupCellHelper::OffIcon)
        .Field("OnIcon", &ScrollListPopupCellHelper::OnIcon);
}

// The two icons are opposites, and a template may leave out either of them.
void ScrollListPopupCellHelper::ShowTicked(bool ticked) {
    if (OnIcon) {
        OnIcon->SetActive(ticked);
    }
    if (OffIcon) {
        OffIcon->SetActive(!ticked);
    }
}

// The handler's name here must match the string that `MakeContainer` gives to each row's button.
void ScrollListSelectPopup::Describe(TypeBuilder<ScrollListSelectPopup>& type) {
    type.Base<UIPopup>()
        .Field("_scrollListTogglePrefab", &ScrollListSelectPopup::_scrollListTogglePrefab)
        .Field("_scrollListSpacePrefab", &ScrollListSelectPopup::_scrollListSpacePrefab)
        .Field("_popupBackground", &ScrollListSelectPopup::_popupBackground)
        .Field("_scrollView", &ScrollListSelectPopup::_scrollView)
        .Handler("OnClickContainer", &ScrollListSelectPopup::OnClickContainer);
}

Ref<ScrollListSelectPopup> ScrollListSelectPopup::instance() {
    return current;
}

// Takes the number of options, not of rows, since the height per cell already includes the gap. No
// options gives the minimum height, and anything that reaches the maximum is cut to it.
int ScrollListSelectPopup::PopupHeight(int itemCount) {
    const int height = CELL_HEIGHT_WITH_SPACE * itemCount + POPUP_MINIMUM_HEIGHT;
    return height > POPUP_MAXIMUM_HEIGHT - 1 ? POPUP_MAXIMUM_HEIGHT : height;
}

void ScrollListSelectPopup::Init() {
    current = Ref<ScrollListSelectPopup>(this);
    _adapter = MakeShared<ScrollListSelectAdapter>(_contentList, Ref<ScrollListSelectPopup>(this),
                                                   _scrollListTogglePrefab, _scrollListSpacePrefab);
    // Connects the adapter to the view with no rows yet, which is why the adapter is created
    // first.
    SetContentList({});
}

void ScrollListSelectPopup::Initialize(const Choice& items, Callback<Choice> callback,
                                       const std::vector<std::string>& selectedItems, bool multiSelect) {
    _items = items;
    _callBack = std::move(callback);
    _multiSelect = multiSelect;
    _indicators.clear();
    for (const auto& [id, title] : items) {
        // Only offered ids get an entry: with options a and b and a selection of b and z, a is
        // false, b is true and z is dropped.
        _indicators[id] = std::ranges::find(selectedItems, id) != selectedItems.end();
    }
    RefreshScrollList();
}

// An unknown id counts as not ticked, and the lookup adds no entry for it.
bool ScrollListSelectPopup::IsTicked(const std::string& id) const {
    const auto found = _indicators.find(id);
    return found != _indicators.end() && found->second;
}

std::vector<std::string> ScrollListSelectPopup::getSelected() const {
    std::vector<std::string> selected;
    for (const auto& [id, ticked] : _indicators) {
        if (ticked) {
            selected.push_back(id);
        }
    }
    return selected;
}

// Counts rows, gaps included: the option at position 2 is row 4, and its gap is row 5. Without a
// view or a visible row the answer is 0.
int ScrollListSelectPopup::FirstVisibleIndex() const {
    if (!_scrollView) {
        return 0;
    }
    const Shared<TScrollView::Container> first = _scrollView->GetFirstVisibleContainerOnScreen();
    return first ? first->positionIndex : 0;
}

void ScrollListSelectPopup::Show() {
    RefreshScrollList();
}

void ScrollListSelectPopup::RefreshScrollList() {
    // Nothing to show until `Initialize` has supplied the options.
    if (!_items) {
        return;
    }
    // Read before the rows are replaced, so that the list can return to the same place afterwards.
    const int top = FirstVisibleIndex();
    SetContentList(*_items);
    // An empty list would give `std::clamp` an upper bound of -1, below its lower one, which is
    // undefined. Three options make six rows, so a former top row of 9 becomes 5.
    if (_scrollView && !_contentList->empty()) {
        _scrollView->SetSelection(std::clamp(top, 0, static_cast<int>(_contentList->size()) - 1),
                                  TScrollView::ContainerPivot::Top, 0);
    }
    AdjustPopupSize();
}

// Refills the shared vector in place, because replacing it would leave the adapter with the old
// one. Each option adds a toggle and a gap, the last option too.
void ScrollListSelectPopup::SetContentList(const Choice& items) {
    _contentList->clear();
    for (const auto& [id, title] : items) {
        _contentList->push_back({ScrollListPopupCellType::Toggle, title, id});
        _contentList->push_back({ScrollListPopupCellType::Space, {}, {}});
    }
    if (_scrollView && _adapter) {
        _scrollView->SetAdapter(_adapter);
    }
}

void ScrollListSelectPopup::AdjustPopupSize() {
    const int items = _items ? static_cast<int>(_items->size()) : 0;
    if (_popupBackground) {
        _popupBackground->SetHeight(PopupHeight(items));
        // Parts anchored to the background must be placed again once its height has changed;
        // inactive ones are included, so they fit when switched on.
        for (const Ref<AnchoredRect>& rect :
             _popupBackground->Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
            rect->UpdateAnchors();
        }
    }
    if (_adapter) {
        _adapter->NotifyDataSetChanged(FirstVisibleIndex());
    }
}

void ScrollListSelectPopup::OnClickContainer(Ref<SceneObject> cell) {
    const Ref<ScrollListPopupCellHelper> helper = cell ? cell->GetInChildren<ScrollListPopupCellHelper>() : nullptr;
    // Ignores a click without a row, a helper or a known id. The test also keeps the `[]` below
    // from adding an entry for an unknown id.
    if (!helper || !_indicators.contains(helper->cellID)) {
        return;
    }
    // With single choice all ticks are cleared before the flip, so the clicked option always ends
    // up ticked: clicking a when a is ticked sets it to false and then back to true. With multiple
    // choice a click simply flips its own option.
    if (!_multiSelect) {
        for (auto entry = _indicators.begin(); entry != _indicators.end(); ++entry) {
            entry.value() = false;
        }
    }
    bool& ticked = _indicators[helper->cellID];
    ticked = !ticked;
    helper->ShowTicked(ticked);
    // Only the clicked row was redrawn above. With single choice another row may still show the
    // old tick, so the list is rebuilt and put back at the same top row.
    if (!_multiSelect && _scrollView && _scrollView->GetFirstVisibleContainerOnScreen()) {
        const int top = FirstVisibleIndex();
        RefreshScrollList();
        _scrollView->SetSelection(top, TScrollView::ContainerPivot::Top, 0);
    }
}

// Passes on the ticked options with their titles, and an empty choice if none is ticked. `_items`
// and `_indicators` are kept, so `Show` can build the rows again with the same ticks.
void ScrollListSelectPopup::Hide() {
    Choice chosen;
    for (const auto& [id, ticked] : _indicators) {
        if (ticked && _items && _items->contains(id)) {
            chosen[id] = _items->at(id);
        }
    }
    _contentList->clear();
    if (_callBack) {
        _callBack(std::move(chosen));
    }
}

}  // namespace zemlin

#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class ScrollListSelectPopup;

namespace TScrollView {
class ScrollView;
}

ENGINE_ENUM(ScrollListPopupCellType, Toggle = 0, Space = 1);

/// One row of the list: an option, or the gap after one.
struct ScrollListPopupCell {
    ScrollListPopupCellType cellType = ScrollListPopupCellType::Toggle;
    std::string cellTitle;
    std::string cellID;
};

/// On the option row's template: its title and its ticked and unticked looks.
class ScrollListPopupCellHelper : public Component {
public:
    static void Describe(TypeBuilder<ScrollListPopupCellHelper>& type);

    void ShowTicked(bool ticked);

    Ref<Label> Title;
    Ref<SceneObject> OffIcon;
    Ref<SceneObject> OnIcon;
    std::string cellID;  ///< The option that the row shows now.
};

/// What a row's cell keeps to be bound again.
struct ScrollListPopupCellReferences {
    Ref<ScrollListPopupCellHelper> scrollListPopopCellHelper;
    Ref<Component> uiEventListener;
};

/// "ScrollListSelectPopup": a list of options to tick one or several of. The caller pushes it, then calls
/// `Initialize` on `instance()`; the callback gets the ticked options whenever the popup closes.
class ScrollListSelectPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<ScrollListSelectPopup>& type);

    using Choice = OrderedMap<std::string, std::string>;  ///< Key to label.

    static constexpr int POPUP_MINIMUM_HEIGHT = 60;
    static constexpr int POPUP_MAXIMUM_HEIGHT = 400;
    static constexpr int CELL_HEIGHT_WITH_SPACE = 34;

    /// The popup initialised last; none before.
    static Ref<ScrollListSelectPopup> instance();

    /// Shows `items` with the `selectedItems` ticked.
    void Initialize(const Choice& items, Callback<Choice> callback, const std::vector<std::string>& selectedItems,
                    bool multiSelect);
    /// The ticked options, in the order of the items.
    std::vector<std::string> getSelected() const;

    void Init() override;
    void Show() override;
    void Hide() override;

    void OnClickContainer(Ref<SceneObject> cell);
    /// The background's height for that many options.
    static int PopupHeight(int itemCount);
    bool IsTicked(const std::string& id) const;

private:
    class ScrollListSelectAdapter;

    void RefreshScrollList();
    void SetContentList(const Choice& items);
    void AdjustPopupSize();
    int FirstVisibleIndex() const;

    Ref<SceneObject> _scrollListTogglePrefab;
    Ref<SceneObject> _scrollListSpacePrefab;
    Ref<Sprite> _popupBackground;
    Ref<TScrollView::ScrollView> _scrollView;

    Shared<std::vector<ScrollListPopupCell>> _contentList = MakeShared<std::vector<ScrollListPopupCell>>();
    Shared<ScrollListSelectAdapter> _adapter;
    std::optional<Choice> _items;
    OrderedMap<std::string, bool> _indicators;
    bool _multiSelect = false;
    Callback<Choice> _callBack;
};

}  // namespace zemlin

/*
 * Fills the cells of a scrolling wheel and makes the one near the middle stand out. The adapter
 * builds a container and its cell when it is handed none, and binds an entry to the cell on calls
 * that are not for measuring. From then on the cell compares its position with the panel's clip
 * offset each frame to set its size and colour, and a click asks the wheel to centre on it.
 */
#include "ui/popups/consent/ListElementHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/lists/ScrollView.h"

namespace zemlin {

ENGINE_REGISTER(ListElementHelper);

void ListElementHelper::Describe(TypeBuilder<ListElementHelper>& type) {
    type.Base<Component>()
        .Field("_label", &ListElementHelper::_label)
        .Field("_defaultColor", &ListElementHelper::_defaultColor)
        .Field("_selectedColor", &ListElementHelper::_selectedColor)
        .Handler("OnClick", &ListElementHelper::OnClick);
}

// Runs again when a container is reused, replacing the entry the cell showed before. Both
// arguments must be set, as they are read at once.
void ListElementHelper::Bind(Shared<ListContentElement> element, Shared<ListContentElementReferences> references) {
    _listContentElement = std::move(element);
    _references = std::move(references);
    _listContentElement->helper = Ref<ListElementHelper>(this);
    if (_references->scrollView) {
        _scrollViewPanel = _references->scrollView->Owner().Get<Panel>();
    }
    if (_label) {
        _label->SetText(_listContentElement->content);
    }
}

void ListElementHelper::OnClick() {
    if (_references && _references->centerOnChild) {
        _references->centerOnChild->CenterOnTransform(Node(), false);
    }
}

void ListElementHelper::EachFrame() {
    // The panel is found in Bind, so a cell not yet bound keeps the look of its template.
    if (!_scrollViewPanel) {
        return;
    }
    const float distance = std::abs(Node().LocalPosition().y - _scrollViewPanel->ClipOffset().y);
    // At distance 0, t is 1 and the scale 1.6; at 25, t is 0.5 and the scale 1.3; from 50 on, t is
    // 0 and the cell has its own size and default colour.
    const float t = distance < threshold ? std::clamp(1 - distance / threshold, 0.0f, 1.0f) : 0.0f;
    const float scale = 1 + GROWTH * t;
    Node().SetLocalScale({scale, scale, scale});
    if (_label) {
        _label->SetColor(Lerp(_defaultColor, _selectedColor, t));
    }
}

ListContentElementAdapter::ListContentElementAdapter(std::vector<Shared<ListContentElement>> list,
                                                     Ref<SceneObject> ageCellPrefab,
                                                     Ref<TScrollView::ScrollView> scrollView,
                                                     Ref<CenterOnChild> centerOnChild, std::string initialContent)
    : ListAdapter(std::move(list)),
      _ageCellPrefab(std::move(ageCellPrefab)),
      _scrollView(std::move(scrollView)),
      _centerOnChild(std::move(centerOnChild)),
      _initialContent(std::move(initialContent)) {}

Shared<TScrollView::Container> ListContentElementAdapter::GetContainer(Shared<TScrollView::Container> container,
                                                                       int dataIndex, bool isMeasurePass) {
    if (!container) {
        container = MakeShared<TScrollView::Container>(_ageCellPrefab);
        container->prefabInstance->SetActive(true);  // The template waits switched off inside the popup.
        // Made once per container and kept with it, so a reused container brings its cell along
        // without another search through the children.
        auto references = MakeShared<ListContentElementReferences>();
        references->listElementHelper = container->prefabInstance->GetInChildren<ListElementHelper>();
        references->scrollView = _scrollView;
        references->centerOnChild = _centerOnChild;
        references->initialContent = _initialContent;
        container->controlComponent = references;
    }
    if (!isMeasurePass) {
        // The cast must name exactly the type stored above, since std::any_cast throws on any
        // other.
        const auto references = std::any_cast<Shared<ListContentElementReferences>>(container->controlComponent);
        if (references->listElementHelper) {
            references->listElementHelper->Bind(GetDataItem(dataIndex), references);
        }
    }
    return container;
}

}  // namespace zemlin

#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/lists/AbstractListAdapter.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace zemlin {

class CenterOnChild;
class ListElementHelper;

namespace TScrollView {
class ScrollView;
}

/// One entry of a spinning wheel: a month or a year, or the placeholder that stands for no answer.
struct ListContentElement {
    /// The placeholder's value, which no month or year has.
    static constexpr int NO_VALUE = -2147483648;

    std::string content;
    int value = NO_VALUE;
    Ref<ListElementHelper> helper;  ///< The cell that last showed it; none before.
};

/// What the cells of one wheel share.
struct ListContentElementReferences {
    Ref<ListElementHelper> listElementHelper;
    Ref<TScrollView::ScrollView> scrollView;
    Ref<CenterOnChild> centerOnChild;
    std::string initialContent;
};

/// A cell of a wheel. The cell nearest the middle grows and takes the selected colour.
class ListElementHelper : public Component {
public:
    static void Describe(TypeBuilder<ListElementHelper>& type);

    static constexpr float threshold = 50;  ///< Units from the middle at which a cell is back to its own size.
    static constexpr float GROWTH = 0.6f;   ///< The centred cell is this much larger.

    void Bind(Shared<ListContentElement> element, Shared<ListContentElementReferences> references);
    const Shared<ListContentElement>& element() const { return _listContentElement; }
    /// Springs the wheel round to this cell.
    void OnClick();

private:
    void EachFrame() override;

    Ref<Label> _label;
    Color _defaultColor;
    Color _selectedColor;
    Shared<ListContentElement> _listContentElement;
    Shared<ListContentElementReferences> _references;
    Ref<Panel> _scrollViewPanel;
};

/// Binds a wheel's entries into its cells.
class ListContentElementAdapter : public TScrollView::ListAdapter<Shared<ListContentElement>> {
public:
    ListContentElementAdapter(std::vector<Shared<ListContentElement>> list, Ref<SceneObject> ageCellPrefab,
                              Ref<TScrollView::ScrollView> scrollView, Ref<CenterOnChild> centerOnChild,
                              std::string initialContent);

    Shared<TScrollView::Container> GetContainer(Shared<TScrollView::Container> container, int dataIndex,
                                                bool isMeasurePass) override;

private:
    Ref<SceneObject> _ageCellPrefab;
    Ref<TScrollView::ScrollView> _scrollView;
    Ref<CenterOnChild> _centerOnChild;
    std::string _initialContent;
};

}  // namespace zemlin

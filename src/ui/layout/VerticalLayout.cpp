/*
 * Stacks children along y and can then fit a widget to the height that they take. Align_Internal
 * runs the steps in a fixed order and hands the height on in _calculatedHeight: Arrange writes it,
 * and AutosizeWidget adds the margin and applies it.
 */
#include "ui/layout/VerticalLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "foundation/layout/UIExtensions.h"

namespace zemlin {

ENGINE_REGISTER(VerticalLayout);

void VerticalLayout::Describe(TypeBuilder<VerticalLayout>& type) {
    type.Base<Layout>().Field("alignment", &VerticalLayout::alignment);
}

void VerticalLayout::Align_Internal() {
    if (!IsAlive()) {
        return;
    }
    FindPanel();
    _calculatedHeight = 0;
    // Labels are snapped before the stacking and restored only after it, so that the children are
    // stacked at their snapped heights.
    const std::vector<SnappedLabel> snapped =
        _snapToLabelContent ? SnapLabelsToContent(1, TextOverflow::ResizeHeight) : std::vector<SnappedLabel>{};
    Arrange();
    RestoreLabels(snapped);
    AutosizeWidget();
}

void VerticalLayout::Arrange() {
    switch (alignment) {
        case VerticalAlignment::Down:
            _calculatedHeight = UIExtensions::AlignChildrenVertically(Node(), static_cast<float>(padding), true);
            break;
        case VerticalAlignment::Up:
            _calculatedHeight = UIExtensions::AlignChildrenVertically(Node(), static_cast<float>(padding), false);
            break;
        case VerticalAlignment::Center:
            _calculatedHeight = UIExtensions::CenterChildrenVertically(Node(), static_cast<float>(padding));
            break;
    }
}

void VerticalLayout::AutosizeWidget() {
    const Ref<Widget> widget = WidgetToResize();
    if (!autosizeWidget || !widget) {
        return;
    }
    // The margin is added before the minimum is applied: a stack of 70 with margin 20 and minimum
    // 100 gives 100, not 120. Down then puts the widget at y -50 and Up at 50.
    _calculatedHeight = std::max(_calculatedHeight + autosizeWidgetMargin, autosizeWidgetMinWidth);
    widget->SetHeight(RoundToInt(_calculatedHeight));
    if (!adjustWidgetPosition) {
        return;
    }
    Vec3 position = widget->Node().LocalPosition();
    switch (alignment) {
        case VerticalAlignment::Down:
            position.y = -_calculatedHeight * 0.5f;
            break;
        case VerticalAlignment::Up:
            position.y = _calculatedHeight * 0.5f;
            break;
        case VerticalAlignment::Center:
            return;
    }
    widget->Node().SetLocalPosition(position);
}

}  // namespace zemlin

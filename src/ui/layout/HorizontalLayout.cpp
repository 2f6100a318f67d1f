/*
 * Places an object's children along x and, if asked, fits a background widget to the width they
 * took. One pass shrinks labels to their text when that is switched on, places the children, gives
 * the labels their size back, and last sizes and moves the widget. The steps share
 * `_calculatedWidth`, which Arrange fills and AutosizeWidget then enlarges, so their order
 * matters.
 */
#include "ui/layout/HorizontalLayout.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "foundation/layout/UIExtensions.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(HorizontalLayout);

namespace {

/// The pivot in the middle of the same row of pivots, so that the widget grows to both sides alike.
Pivot MiddleOfRow(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
        case Pivot::Top:
        case Pivot::TopRight:
            return Pivot::Top;
        case Pivot::BottomLeft:
        case Pivot::Bottom:
        case Pivot::BottomRight:
            return Pivot::Bottom;
        default:
            return Pivot::Centre;
    }
}

void SetLocalX(Transform& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y, node.LocalPosition().z});
}

}  // namespace

void HorizontalLayout::Describe(TypeBuilder<HorizontalLayout>& type) {
    type.Base<Layout>().Field("alignment", &HorizontalLayout::alignment);
}

void HorizontalLayout::Align_Internal() {
    if (!IsAlive()) {
        return;
    }
    // A standard exception is logged and goes no further, so the frame callbacks that start a pass
    // carry on.
    try {
        FindPanel();
        _calculatedWidth = 0;
        const std::vector<SnappedLabel> snapped =
            _snapToLabelContent ? SnapLabelsToContent(0, TextOverflow::Resize) : std::vector<SnappedLabel>{};
        Arrange();
        // The labels can grow back now, since the positions and the total width were already
        // worked out from the shrunk sizes.
        RestoreLabels(snapped);
        AutosizeWidget();
    } catch (const std::exception& error) {
        QuexDebug::LogErrorFormat("Exception caught in HorizontalLayout.Align_Internal(): {0}\nStacktrace:\n{1}",
                                  error.what(), Console::StackTrace());
    }
}

void HorizontalLayout::Arrange() {
    switch (alignment) {
        case HorizontalAlignment::Right:
            _calculatedWidth = UIExtensions::AlignChildrenHorizontally(Node(), static_cast<float>(padding), false);
            break;
        case HorizontalAlignment::Left:
            _calculatedWidth = UIExtensions::AlignChildrenHorizontally(Node(), static_cast<float>(padding), true);
            break;
        case HorizontalAlignment::Center:
            _calculatedWidth = UIExtensions::CenterChildrenHorizontally(Node(), static_cast<float>(padding));
            break;
    }
}

void HorizontalLayout::AutosizeWidget() {
    const Ref<Widget> widget = WidgetToResize();
    if (!autosizeWidget || !widget) {
        return;
    }
    // With a margin of 20 and a minimum of 150, an arranged 180 becomes 200 and an arranged 100
    // becomes 150. `calculateWidth()` reports this enlarged figure afterwards.
    _calculatedWidth = std::max(_calculatedWidth + autosizeWidgetMargin, autosizeWidgetMinWidth);
    widget->SetWidth(RoundToInt(_calculatedWidth));
    if (!adjustWidgetPosition) {
        return;
    }
    // With the pivot in the middle column, x is the widget's centre, which the cases below count
    // on.
    widget->SetPivot(MiddleOfRow(widget->GetPivot()));
    switch (alignment) {
        case HorizontalAlignment::Center:
            SetLocalX(widget->Node(), 0);
            SetLocalX(Node(), 0);
            break;
        case HorizontalAlignment::Left:
            // Half the width puts the left edge at 0: a width of 200 gives x = 100 and a span from
            // 0 to 200.
            SetLocalX(widget->Node(), _calculatedWidth * 0.5f);
            break;
        case HorizontalAlignment::Right:
            SetLocalX(widget->Node(), -_calculatedWidth * 0.5f);
            break;
    }
}

}  // namespace zemlin

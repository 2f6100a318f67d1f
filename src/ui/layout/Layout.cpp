/*
 * Decides when a layout is aligned and offers helpers for the pass itself. The arranging is left
 * to Align_Internal, which does nothing in this base class and is overridden by the concrete
 * layouts. A pass starts from a direct Align call, from a frame or enable callback that matches
 * `mode`, or from the `_alignNow` flag.
 */
#include "ui/layout/Layout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "foundation/frames/Timer.h"

namespace zemlin {

ENGINE_REGISTER(Layout);

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Base<Component>()
        .Field("autosizeWidget", &Layout::autosizeWidget)
        .Field("autosizeWidgetMargin", &Layout::autosizeWidgetMargin)
        .Field("autosizeWidgetMinWidth", &Layout::autosizeWidgetMinWidth)
        .Field("targetWidget", &Layout::targetWidget)
        .Field("adjustWidgetPosition", &Layout::adjustWidgetPosition)
        .Field("mode", &Layout::mode)
        .Field("padding", &Layout::padding)
        .Field("_alignNow", &Layout::_alignNow)
        .Field("_snapToLabelContent", &Layout::_snapToLabelContent);
}

void Layout::Align(bool once) {
    Align_Internal();
    if (!once) {
        Timer::ExecuteNextFrame({this, &Layout::AlignAgain});
    }
}

void Layout::SetToAlignModeForSpecifiedDuration(AlignMode alignMode, float duration) {
    // Ends at Off, whatever the mode was before this call.
    mode = alignMode;
    Timer::ExecuteWithDelay(duration, {this, &Layout::StopAligning});
}

Ref<Widget> Layout::WidgetToResize() const {
    // The result is empty when neither widget exists, so callers have to test it.
    return targetWidget ? targetWidget : Owner().Get<Widget>();
}

void Layout::FindPanel() {
    // Widgets here resolve their geometry inside the call that changes it, so the panel has nothing to catch up on.
    if (!_panel) {
        _panel = Owner().GetInParents<Panel>();
    }
}

std::vector<Layout::SnappedLabel> Layout::SnapLabelsToContent(int axis, TextOverflow sizesItself) const {
    std::vector<SnappedLabel> snapped;
    for (const Ref<Label>& label : Owner().GetAll<Label>(Reach::Subtree)) {
        if (label->Overflow() == sizesItself) {
            continue;
        }
        const glm::ivec2 size = label->Size();
        // Rounded up so that the text still fits: 120.4 printed in a label of 200 shrinks it to
        // 121. A label no larger than its text is left alone and not recorded.
        const int printed = CeilToInt(label->PrintedSize()[axis]);
        if (printed < size[axis]) {
            glm::ivec2 shrunk = size;
            shrunk[axis] = printed;
            label->SetSize(shrunk.x, shrunk.y);
            snapped.push_back({label, size});
        }
    }
    return snapped;
}

void Layout::RestoreLabels(const std::vector<SnappedLabel>& labels) {
    for (const auto& [label, size] : labels) {
        if (label) {
            label->SetSize(size.x, size.y);
        }
    }
}

void Layout::WhenStarted() {
    // The modes that work by frame get a first pass here too, without waiting for their own
    // callback.
    if (mode != AlignMode::Off) {
        Align_Internal();
    }
}

void Layout::WhenEnabled() {
    if (mode == AlignMode::OnEnable) {
        Align_Internal();
    }
}

void Layout::EachFrame() {
    if (mode == AlignMode::OnUpdate) {
        Align_Internal();
    }
    // Works in any mode, Off included. The flag is cleared before the pass, so one request gives
    // one extra alignment.
    if (std::exchange(_alignNow, false)) {
        Align_Internal();
    }
}

void Layout::LateInFrame() {
    if (mode == AlignMode::OnLateUpdate) {
        Align_Internal();
    }
}

}  // namespace zemlin

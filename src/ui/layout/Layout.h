#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
}  // namespace engine

namespace zemlin {

/// Arranges its object's children in a row or a column with a fixed gap, and can then size a background widget to
/// what it arranged. Screens set their texts and call `Align`, or let `mode` align by itself.
class Layout : public Component {
public:
    ENGINE_NESTED_ENUM(AlignMode, Off, OnEnable, OnUpdate, OnLateUpdate);

    static void Describe(TypeBuilder<Layout>& type);

    /// Now, and when `once` is false once more on the next frame, so that widgets changed in this one settle.
    void Align(bool once = false);
    /// Aligns by `alignMode` for that many seconds, as while something animates, and then stops aligning.
    void SetToAlignModeForSpecifiedDuration(AlignMode alignMode, float duration);

    float calculatedHeight() const { return _calculatedHeight; }
    float calculateWidth() const { return _calculatedWidth; }

    bool autosizeWidget = false;
    float autosizeWidgetMargin = 0;    ///< Units added to the arranged extent.
    float autosizeWidgetMinWidth = 0;  ///< Units. A column takes it as its least height.
    Ref<Widget> targetWidget;          ///< When unset, the widget on the layout's own object.
    bool adjustWidgetPosition = true;
    AlignMode mode = AlignMode::Off;
    int padding = 0;  ///< Units between neighbours.

protected:
    virtual void Align_Internal() {}

    /// `targetWidget`, or else the layout's own.
    Ref<Widget> WidgetToResize() const;
    /// Found once, on the first alignment.
    void FindPanel();

    struct SnappedLabel {
        Ref<Label> label;
        glm::ivec2 size;
    };
    /// Shrinks the active labels below, other than those that size themselves along that axis (0 across, 1 up), to
    /// their printed text, and answers what to give back.
    std::vector<SnappedLabel> SnapLabelsToContent(int axis, TextOverflow sizesItself) const;
    static void RestoreLabels(const std::vector<SnappedLabel>& labels);

    bool _alignNow = false;
    bool _snapToLabelContent = false;  ///< Labels take the size of their printed text while the children are placed.
    Ref<Panel> _panel;
    float _calculatedHeight = 0;
    float _calculatedWidth = 0;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void LateInFrame() override;

    void AlignAgain() { Align_Internal(); }
    void StopAligning() { mode = AlignMode::Off; }
};

}  // namespace zemlin

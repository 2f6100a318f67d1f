#pragma once

#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
class WidgetTable;
}  // namespace engine

namespace zemlin {

/// Makes a scrolled list as tall as the screen leaves it, between fixed parts above and below: the clip, the drag
/// area, the scroll bar, and colliders that keep touches above and below the list from reaching it.
class ScrollViewHeightResizer : public Component {
public:
    static void Describe(TypeBuilder<ScrollViewHeightResizer>& type);

    Event<> onRearrangedScrollView;
    /// Set to lay the list out again on the next frame.
    bool rearrange = false;
    bool isCalculated = false;

    void RearrangeWidgets();
    /// The list's clip region once laid out.
    Rect clipping();
    Vec3 scrollPanelPosition();

    float staticObjectsHeight() const { return _staticObjectsHeight; }
    void SetStaticObjectsHeight(float height) { _staticObjectsHeight = height; }
    float Height() const { return _staticObjectsHeight; }

private:
    void WhenStarted() override;
    void EachFrame() override;

    void AddBlocker(const char* name, float y, float height, float screenWidth);

    Ref<SceneObject> _scrollBar;       ///< Its widget is the bar's track; the thumb is a widget below it.
    Ref<SceneObject> _scrollCollider;  ///< Where a drag starts.
    Ref<Panel> _scrollPanel;
    Ref<SceneObject> _grid;
    float _staticObjectsHeight = 0;     ///< Units of the screen's height that the fixed parts take.
    float _centerOffset = 0;            ///< Units from the screen's middle to the list's.
    float _topStaticObjectsHeight = 0;  ///< Units above the list.
    bool _addTopCollider = false;
    bool _addBottomcollider = false;
    float _zDepth = 0;
    Ref<WidgetTable> _table;
};

}  // namespace zemlin

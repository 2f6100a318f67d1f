/*
 * Packs a node's active children into rows or columns from the origin, wrapping when the next
 * child would cross the content widget's edge. Align_Internal picks the area and the direction;
 * either fill then measures a child, decides on a wrap, places it and moves a running cursor on. Y
 * points up, so the content grows into negative y.
 */
#include "ui/layout/TableLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"

namespace zemlin {

ENGINE_REGISTER(TableLayout);

namespace {

/// Moves a child so that the top left corner of its widgets is at (left, top).
void PlaceTopLeft(Transform& child, const Bounds& box, float left, float top) {
    // The box must have been measured in the parent's space with the child where it now stands.
    // The shift is the wanted corner less the present one, so the child's own pivot does not
    // matter.
    child.SetLocalPosition(child.LocalPosition() + Vec3(left - box.Min().x, top - box.Max().y, 0));
}

std::vector<Transform*> ActiveChildren(const Transform& node) {
    std::vector<Transform*> active;
    for (Transform* child : node.Children()) {
        if (child->Owner().ActiveSelf()) {
            active.push_back(child);
        }
    }
    return active;
}

}  // namespace

void TableLayout::Describe(TypeBuilder<TableLayout>& type) {
    type.Base<Layout>()
        .Field("_contentArea", &TableLayout::_contentArea)
        .Field("_horizontalPadding", &TableLayout::_horizontalPadding)
        .Field("_verticalPadding", &TableLayout::_verticalPadding)
        .Field("_fillVertically", &TableLayout::_fillVertically);
}

void TableLayout::Align_Internal() {
    const Ref<Widget> area = _contentArea ? _contentArea : Owner().Get<Widget>();
    if (Node().Children().empty() || !area) {
        return;
    }
    if (_fillVertically) {
        FillColumns(*area);
    } else {
        FillRows(*area);
    }
}

void TableLayout::FillRows(const Widget& area) {
    float x = 0;
    float y = 0;
    float rowHeight = 0;
    for (Transform* child : ActiveChildren(Node())) {
        const Bounds box = Widgets::Measure(*child, Node());
        const Vec3 size = box.Size();
        // The cursor already includes the gap before this child but none after it. With width 100,
        // children 40 wide and padding 10, lefts are 0 and 50; the third would end at 140 and
        // wraps.
        if (x > 0 && x + size.x > static_cast<float>(area.Width())) {  // An empty row stays open to any child.
            x = 0;
            y -= rowHeight + _verticalPadding;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.y);
        PlaceTopLeft(*child, box, x, y);
        x += size.x + _horizontalPadding;
    }
}

void TableLayout::FillColumns(const Widget& area) {
    float x = 0;
    float y = 0;
    float columnWidth = 0;
    for (Transform* child : ActiveChildren(Node())) {
        const Bounds box = Widgets::Measure(*child, Node());
        const Vec3 size = box.Size();
        // A y below 0 tells that the column already holds a child.
        if (y < 0 && y - size.y < -static_cast<float>(area.Height())) {
            y = 0;
            x += columnWidth + _horizontalPadding;
            columnWidth = 0;
        }
        columnWidth = std::max(columnWidth, size.x);
        PlaceTopLeft(*child, box, x, y);
        y -= size.y + _verticalPadding;
    }
}

}  // namespace zemlin

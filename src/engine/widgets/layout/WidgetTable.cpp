/*
 * Works in two passes, because a cell's place depends on the largest child of each column and row
 * before it. The first measures the children and the second moves them.
 */
#include "engine/widgets/layout/WidgetTable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Widgets.h"

namespace engine {

ENGINE_REGISTER(WidgetTable);

void WidgetTable::Describe(TypeBuilder<WidgetTable>& type) {
    type.Base<ChildArranger>().Field("columns", &WidgetTable::columns).Field("padding", &WidgetTable::padding);
}

void WidgetTable::Arrange(const std::vector<Transform*>& children) {
    const std::size_t count = children.size();
    const std::size_t rowLength = columns > 0 ? columns : count;

    std::vector<Bounds> boxes;
    std::vector<float> widths(rowLength);
    // Rounds up: seven children in rows of three need 6 / 3 + 1 = 3 rows. The count is unsigned
    // and must not be 0 here.
    std::vector<float> heights((count - 1) / rowLength + 1);
    for (std::size_t index = 0; index < count; ++index) {
        boxes.push_back(Widgets::Measure(*children[index], Node(), skipsInactive ? Inactive::Skip : Inactive::Include));
        const Vec2 cell = Vec2(boxes.back().Size()) + 2.0f * padding;
        widths[index % rowLength] = std::max(widths[index % rowLength], cell.x);
        heights[index / rowLength] = std::max(heights[index / rowLength], cell.y);
    }

    Vec2 cellCorner;
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 boxCorner(boxes[index].Min().x, boxes[index].Max().y);
        // Moves the measured box, not the child's origin, to the padded corner. With padding 5 and
        // a box corner at (-20, 10), the first child shifts by (25, -15).
        const Vec2 shift = cellCorner + Vec2(padding.x, -padding.y) - boxCorner;
        children[index]->SetLocalPosition(children[index]->LocalPosition() + Vec3(shift, 0));

        cellCorner.x += widths[index % rowLength];
        if ((index + 1) % rowLength == 0) {
            cellCorner = {0, cellCorner.y - heights[index / rowLength]};
        }
    }
}

}  // namespace engine

/*
 * Derives each child's point from its index, then shifts all points so that the pivot falls on the
 * object's origin. The pivot refers to the box around the children's origins, not around their
 * pictures.
 */
#include "engine/widgets/layout/WidgetGrid.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(WidgetGrid);

void WidgetGrid::Describe(TypeBuilder<WidgetGrid>& type) {
    type.Base<ChildArranger>()
        .Field("cellSize", &WidgetGrid::cellSize)
        .Field("vertical", &WidgetGrid::vertical)
        .Field("perLine", &WidgetGrid::perLine)
        .Field("pivot", &WidgetGrid::pivot);
}

void WidgetGrid::Arrange(const std::vector<Transform*>& children) {
    const int count = static_cast<int>(children.size());
    const int lineLength = perLine > 0 ? std::min(perLine, count) : count;
    const auto pointAt = [&](int along, int line) {
        return cellSize * (vertical ? Vec2(line, -along) : Vec2(along, -line));
    };

    // Seven children, three a line, at 100 units: the far corner is (200, -200). A centre pivot
    // gives the origin (100, -100), so the first child lands on (-100, 100).
    const Vec2 farCorner = pointAt(lineLength - 1, (count - 1) / lineLength);
    const Vec2 origin = PointOf(Rect::Between({0, farCorner.y}, {farCorner.x, 0}), pivot);
    for (int index = 0; index < count; ++index) {
        const Vec2 point = pointAt(index % lineLength, index / lineLength) - origin;
        children[index]->SetLocalPosition(Vec3(point, children[index]->LocalPosition().z));
    }
}

}  // namespace engine

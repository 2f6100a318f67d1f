#pragma once

#include "engine/widgets/Pivot.h"
#include "engine/widgets/layout/ChildArranger.h"

namespace engine {

/// Puts each child's origin on the next point of a regular grid, which runs right and down.
class WidgetGrid : public ChildArranger {
public:
    static void Describe(TypeBuilder<WidgetGrid>& type);

    Vec2 cellSize{100};
    bool vertical = false;         ///< Fills columns instead of rows.
    int perLine = 0;               ///< 0: all in one row or column.
    Pivot pivot = Pivot::TopLeft;  ///< The point of the grid that lies on its object's origin.

private:
    void Arrange(const std::vector<Transform*>& children) override;
};

}  // namespace engine

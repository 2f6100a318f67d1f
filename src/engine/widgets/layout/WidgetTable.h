#pragma once

#include "engine/widgets/layout/ChildArranger.h"

namespace engine {

/// Fills rows right and down from its object's origin. Each column is as wide and each row as high as its largest
/// child's widgets, and a child sits in the top left of its cell.
class WidgetTable : public ChildArranger {
public:
    static void Describe(TypeBuilder<WidgetTable>& type);

    int columns = 0;  ///< 0: all in one row.
    Vec2 padding;     ///< On every side of every cell.

private:
    void Arrange(const std::vector<Transform*>& children) override;
};

}  // namespace engine

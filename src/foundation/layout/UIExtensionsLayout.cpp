/*
 * Places children along one axis, and sizes or shifts widgets to suit what they hold. The measured
 * rows and columns all go through `LineUp`, and differ in direction, in how much of the line lies
 * before the origin and in which children take part. Overloads that take only a parent hand its
 * children to those that take a list. The fixed-width row and the centring of grids and tables
 * reckon from counts and sizes instead. Nothing is remembered between calls, so a layout has to be
 * run again after its children change.
 */
#include <algorithm>

#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/WidgetGrid.h"
#include "engine/widgets/layout/WidgetTable.h"
#include "foundation/layout/IgnoreLayout.h"
#include "foundation/layout/UIExtensions.h"
#include "foundation/math/BoundsExtensions.h"

namespace zemlin {

namespace {

// The index of an axis, 0 for x and 1 for y, and the way the line runs along it. A column runs
// towards negative y, so its first child is the topmost.
struct Direction {
    int axis;
    float sign;
};

constexpr Direction RIGHTWARD{0, 1};
constexpr Direction DOWNWARD{1, -1};

// The part of a line that lies before the origin.
constexpr float FROM_ORIGIN = 0;
constexpr float AROUND_ORIGIN = 0.5f;
constexpr float UP_TO_ORIGIN = 1;

bool IsActive(const Transform* child) {
    return child->Owner().ActiveSelf();
}

bool JoinsCentredRow(const Transform* child) {
    return IsActive(child) && !child->Owner().Get<IgnoreLayout>();
}

void Shift(Transform& node, int axis, float distance) {
    Vec3 position = node.LocalPosition();
    position[axis] += distance;
    node.SetLocalPosition(position);
}

void SetLocalX(Transform& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y, node.LocalPosition().z});
}

/// Answers the length of the line.
float LineUp(UIExtensions::Children children, const Transform& parent, float padding, Direction direction,
             float partBefore, bool (*takesPart)(const Transform*) = &IsActive) {
    const auto [axis, sign] = direction;
    std::vector<std::pair<Transform*, Bounds>> measured;
    // Each child adds its size and one padding, but a line has one gap fewer than children, so one
    // padding is taken off beforehand. Sizes 40 and 60 with padding 10 give -10 + 50 + 70 = 110.
    float length = -padding;
    for (Transform* child : children) {
        if (takesPart(child)) {
            measured.emplace_back(child, Widgets::Measure(*child, parent));
            length += measured.back().second.Size()[axis] + padding;
        }
    }

    // `along` is the near edge of the next child. In the example above a centred row starts at
    // -55: the first box gets its centre at -35, the second starts at -5 and gets its centre at
    // 25, and the row ends at 55.
    float along = -length * partBefore;
    for (const auto& [child, box] : measured) {
        // The shift is the distance from the box's present centre to its new one, so a child whose
        // origin is off its middle still lines up by its bounds.
        Shift(*child, axis, sign * (along + box.extents[axis]) - box.centre[axis]);
        along += box.Size()[axis] + padding;
    }
    return length;
}

// The box around the widgets below the parent, in the parent's own space, or nothing if none
// counts. The parent is left out because its old size would otherwise keep the box from shrinking.
std::optional<Bounds> BoundsOfChildren(const Widget& parent) {
    std::optional<Bounds> bounds;
    for (const Ref<Widget>& widget : parent.Owner().GetAll<Widget>(Reach::Subtree)) {
        if (widget == &parent || widget->Owner().GetInParents<IgnoreLayout>()) {
            continue;
        }
        const Rect rect = widget->LocalRect();
        const Bounds box = Bounds::Between(Vec3(rect.Min(), 0), Vec3(rect.Max(), 0))
                               .Transformed(Widgets::SpaceChange(widget->Node(), parent.Node()));
        // The first box starts the bounds, so that the parent's origin is not drawn in when the
        // children lie to one side of it.
        bounds = bounds.value_or(box);
        bounds->Include(box);
    }
    return bounds;
}

}  // namespace

float UIExtensions::CenterChildrenHorizontally(Transform& t, float padding) {
    return CenterChildrenHorizontally(t.Children(), padding, t);
}

float UIExtensions::CenterChildrenHorizontally(Children children, float padding, const Transform& parent) {
    return LineUp(children, parent, padding, RIGHTWARD, AROUND_ORIGIN, &JoinsCentredRow);
}

float UIExtensions::AlignChildrenHorizontally(Transform& t, float padding, bool leftAligned) {
    return AlignChildrenHorizontally(t.Children(), padding, t, leftAligned);
}

float UIExtensions::AlignChildrenHorizontally(Children children, float padding, const Transform& parent,
                                              bool leftAligned) {
    // With nobody in the row `LineUp` answers minus the padding, which `abs` turns into the
    // padding.
    return std::abs(LineUp(children, parent, padding, RIGHTWARD, leftAligned ? FROM_ORIGIN : UP_TO_ORIGIN));
}

float UIExtensions::CenterChildrenVertically(Transform& t, float padding) {
    return CenterChildrenVertically(t.Children(), padding, t);
}

float UIExtensions::CenterChildrenVertically(Children children, float padding, const Transform& parent) {
    return LineUp(children, parent, padding, DOWNWARD, AROUND_ORIGIN);
}

float UIExtensions::AlignChildrenVertically(Transform& t, float padding, bool downAlign) {
    return AlignChildrenVertically(t.Children(), padding, t, downAlign);
}

float UIExtensions::AlignChildrenVertically(Children children, float padding, const Transform& parent, bool downAlign) {
    return std::abs(LineUp(children, parent, padding, DOWNWARD, downAlign ? FROM_ORIGIN : UP_TO_ORIGIN));
}

float UIExtensions::CenterTransformsHorizontalFixedWidth(Children transforms, float width, float padding) {
    const auto count = std::ranges::count_if(transforms, &IsActive);
    // Three active nodes of width 100 with padding 20 take 340, and their origins go to -120, 0
    // and 120. With none active the total is minus the padding.
    const float total = count * width + (count - 1) * padding;
    float x = width / 2 - total / 2;
    for (Transform* node : transforms) {
        if (IsActive(node)) {
            SetLocalX(*node, x);
            x += width + padding;
        }
    }
    return total;
}

void UIExtensions::CenterAlignOnZero(WidgetGrid& grid) {
    const Children children = grid.Node().Children();
    const auto count = grid.skipsInactive ? std::ranges::count_if(children, &IsActive) : std::ssize(children);
    // Steps back by half the distance between the first and last cell: four cells of width 100 put
    // the grid at x = -150.
    SetLocalX(grid.Node(), grid.cellSize.x * (count - 1) * -0.5f);
}

void UIExtensions::CenterAlignOnZero(WidgetTable& table) {
    const Inactive inactive = table.skipsInactive ? Inactive::Skip : Inactive::Include;
    float width = 0;
    float height = 0;
    int count = 0;
    for (const Transform* child : table.Node().Children()) {
        if (IsActive(child) || !table.skipsInactive) {
            const Vec3 size = Widgets::Measure(*child, *child, inactive).Size();
            width += size.x;
            height = std::max(height, size.y);
            ++count;
        }
    }
    // Counts a padding on both sides of each child. Widths 100 and 60 with padding 5 give -(160 +
    // 10) / 2 - 5 = -90, half of the full 180.
    const float x = -(width + 2 * table.padding.x * (count - 1)) / 2 - table.padding.x;
    table.Node().SetLocalPosition({x, height / 2, table.Node().LocalPosition().z});
}

void UIExtensions::SizeWidgetToChildren(Widget& w, bool recenter) {
    const std::optional<Bounds> bounds = BoundsOfChildren(w);
    if (!bounds) {
        return;
    }
    w.SetSize(GetWidth(*bounds), GetHeight(*bounds));
    if (!recenter) {
        return;
    }
    // Moving the widget carries its children along, so each direct child is then moved back by the
    // same amount. Deeper ones follow their own parents and must not be moved again.
    w.MoveBy(bounds->centre);
    for (Transform* child : w.Node().Children()) {
        if (const Ref<Widget> widget = child->Owner().Get<Widget>()) {
            widget->MoveBy(-bounds->centre);
        } else {
            child->SetLocalPosition(child->LocalPosition() - bounds->centre);
        }
    }
}

}  // namespace zemlin

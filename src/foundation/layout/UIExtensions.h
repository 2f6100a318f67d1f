#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Ref.h"
#include "engine/widgets/Pivot.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
class Widget;
class WidgetGrid;
class WidgetTable;
}  // namespace engine

namespace zemlin {

/// Lays widgets out in rows and columns, and measures, scales and places 3D models so that they cover a widget.
class UIExtensions {
public:
    using Children = std::span<Transform* const>;

    // Each lines up the active children by the bounds of their widgets, first to last from the left or the top, and
    // answers the room that they take. With none, that is minus the padding for a centred line and the padding
    // otherwise.

    /// The only one that skips children with an `IgnoreLayout`.
    static float CenterChildrenHorizontally(Transform& t, float padding);
    static float CenterChildrenHorizontally(Children children, float padding, const Transform& parent);
    /// The row starts at x = 0 if `leftAligned`, and else ends there.
    static float AlignChildrenHorizontally(Transform& t, float padding, bool leftAligned);
    static float AlignChildrenHorizontally(Children children, float padding, const Transform& parent, bool leftAligned);
    static float CenterChildrenVertically(Transform& t, float padding);
    static float CenterChildrenVertically(Children children, float padding, const Transform& parent);
    /// The column hangs from y = 0 if `downAlign`, and else stands on it.
    static float AlignChildrenVertically(Transform& t, float padding, bool downAlign);
    static float AlignChildrenVertically(Children children, float padding, const Transform& parent, bool downAlign);
    /// Measures nothing: each origin goes to the middle of a slot.
    static float CenterTransformsHorizontalFixedWidth(Children transforms, float width, float padding);

    /// Moves a single row so that it is centred on its parent's origin.
    static void CenterAlignOnZero(WidgetGrid& grid);
    static void CenterAlignOnZero(WidgetTable& table);

    /// To an even size. With `recenter` it also moves over its children, which stay where they are.
    static void SizeWidgetToChildren(Widget& w, bool recenter);

    /// In the world, of the rigid meshes, active or not: their box along the model's own axes, turned with the model.
    static Bounds CalculateMeshBounds(Transform& t);
    /// In the world, of its own position and all renderers, active or not.
    static Bounds CalculateRendererBounds(const Transform& t);
    /// Of the active meshes, skinned ones unposed.
    static Bounds CalculateViewportBounds(const Transform& t, const Camera& modelCamera);
    static Bounds CalculateScreenBounds(const Transform& t, const Camera& modelCamera);
    /// `init` says whether `bounds` holds a point yet.
    static void EncapsulateViewportVertices(std::span<const Vec3> vertices, const Transform& transform, Bounds& bounds,
                                            bool& init, const Camera& modelCamera);
    static void EncapsulateScreenVertices(std::span<const Vec3> vertices, const Transform& transform, Bounds& bounds,
                                          bool& init, const Camera& modelCamera);
    /// Least x, least y, greatest x and greatest y of the given renderers, or else of the active ones below.
    static Vec4 GetEndPositions(const Transform& transform, std::optional<std::vector<Ref<Renderer>>> renderers = {});

    // Where a camera may be left out, it is the one that draws the layer of the model or the widget.

    /// In one measurement.
    static void FitToWidget(Transform& t, const Widget& w, Ref<Camera> modelCamera);
    static void FitToWidget(Transform& t, const Widget& w, const Bounds& b, Ref<Camera> modelCamera);
    /// Closes in on the size in several passes, which allows for perspective, and leaves a small margin.
    static void FitToWidget(Transform& t, const Camera& modelCamera, const Widget& widget, float zoom, int passes);
    static void FitHeightToWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera, float zoom, int passes);
    static void FitWidthToWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera, float zoom, int passes);
    /// To half the widget's width or height.
    static void SimpleFitToWidget(Transform& transform, Widget& widget, bool fitHorizontal);

    static void PositionOnWidget(Transform& t, const Widget& w, Ref<Camera> modelCamera, Ref<Camera> widgetCamera,
                                 Pivot pivot);
    /// These two put the model halfway between its camera's planes. The offset is in the widget's units.
    static void CenterOnWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera = nullptr, Vec2 offset = {});
    static void CenterInViewport(Transform& t, const Camera& modelCamera, Vec2 offset = {});
    /// Moves a model so that its renderers are centred where its origin was.
    static void OffsetToCenter(Transform& t);

    static void DrawBounds(const Bounds& b, Color col);
};

}  // namespace zemlin

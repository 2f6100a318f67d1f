/*
 * Measures models by their mesh vertices or renderer bounds, and uses the projected sizes to scale
 * them to widgets and the projected points to place them. Measuring runs from `ForEachMesh`
 * through `Grow`, which gathers points into one box. Fitting compares that box in pixels with the
 * widget's size in pixels and multiplies the model's local scale by the ratio. Placing turns a
 * widget's point into a pixel with the widget's camera, and that pixel into a world position with
 * the model's. Some methods move or turn their arguments while they measure and put them back
 * before they return.
 */
#include <limits>

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/debug/DebugLines.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/layout/UIExtensions.h"

namespace zemlin {

namespace {

// The scale from which fitting in passes begins, whatever scale the model had before.
constexpr float FIRST_SCALE = 5000;
constexpr float FILLED_SHARE = 0.95f;
constexpr float CLOSE_ENOUGH = 0.01f;
// Dividing by a projected size of zero gives an infinite ratio, and this cap keeps the factor
// finite.
constexpr float LARGEST_FACTOR = 2147483648.0f;
constexpr float SIMPLE_FIT_SHARE = 0.5f;

enum class Fit { Both, Width, Height };

using Projection = Vec3 (Camera::*)(Vec3) const;

// A given camera wins over the one for the object's layer. The result is dereferenced, so without
// a given camera the layer must have one.
Camera& CameraFor(const Component& seen, Ref<Camera> given = nullptr) {
    return *(given ? given : Camera::ForLayer(seen.Owner().Layer()));
}

// Planes at 1 and 101 give 51.
float MiddleDepth(const Camera& camera) {
    return camera.NearPlane() + (camera.FarPlane() - camera.NearPlane()) / 2;
}

// A size of 300 at 2 units per pixel is 150 pixels. Without a root above it, the widget's units
// count as pixels.
Vec2 SizeInPixels(const Widget& widget) {
    const Ref<WidgetRoot> root = WidgetRoot::Above(widget.Node());
    return Vec2(widget.Size()) / (root ? root->UnitsPerPixel() : 1);
}

// The first point replaces whatever the box held, and later ones widen it. The flag is set on the
// way, so a caller can go on with the same box and flag over several meshes.
void Grow(Bounds& bounds, bool& holdsAPoint, Vec3 point) {
    if (std::exchange(holdsAPoint, true)) {
        bounds.Include(point);
    } else {
        bounds = {point, {}};
    }
}

// Hands over the vertices as the mesh stores them, with the node that takes them into the world.
// Holders without a mesh are passed over.
template <class MeshHolder, class Visit>
void ForEachMesh(const Transform& model, Inactive inactive, const Visit& visit) {
    for (const Ref<MeshHolder>& holder : model.Owner().GetAll<MeshHolder>(Reach::Subtree, inactive)) {
        if (const Ref<Mesh> mesh = holder->SharedMesh()) {
            visit(mesh->Positions(), holder->Node());
        }
    }
}

void AddProjected(std::span<const Vec3> vertices, const Transform& node, Bounds& bounds, bool& holdsAPoint,
                  const Camera& camera, Projection project) {
    for (const Vec3& vertex : vertices) {
        // The projected depth is dropped, so the box is flat at z = 0.
        Grow(bounds, holdsAPoint, Vec3(Vec2((camera.*project)(node.PointToWorld(vertex))), 0));
    }
}

Bounds ProjectedBounds(const Transform& model, const Camera& camera, Projection project) {
    Bounds bounds;
    bool holdsAPoint = false;
    const auto add = [&](std::span<const Vec3> vertices, const Transform& node) {
        AddProjected(vertices, node, bounds, holdsAPoint, camera, project);
    };
    // Both walks share one box and one flag, so skinned meshes widen the box of the rigid ones
    // instead of starting it afresh.
    ForEachMesh<MeshRenderer>(model, Inactive::Skip, add);
    ForEachMesh<SkinRenderer>(model, Inactive::Skip, add);
    return bounds;
}

/// Of the rigid meshes; an empty box at the model's origin if it has none.
Bounds WorldBoundsOfVertices(const Transform& model, Inactive inactive) {
    Bounds bounds{model.Position(), {}};
    bool holdsAPoint = false;
    ForEachMesh<MeshRenderer>(model, inactive, [&](std::span<const Vec3> vertices, const Transform& node) {
        for (const Vec3& vertex : vertices) {
            Grow(bounds, holdsAPoint, node.PointToWorld(vertex));
        }
    });
    return bounds;
}

// Refuses zero, from which no later multiplication could bring the scale back, and NaN, for which
// the comparisons fail. Factors within 0.01 of 1 are not worth a change.
bool IsWorthScalingBy(float factor) {
    return std::abs(factor) > std::numeric_limits<float>::denorm_min() && std::abs(factor - 1) > CLOSE_ENOUGH;
}

void ScaleBy(Transform& model, float factor) {
    model.SetLocalScale(model.LocalScale() * factor);
}

// Under perspective the size on screen does not grow in step with the scale, so each pass measures
// again and corrects what is left. Without perspective, a widget of 200 pixels and a model of 1000
// give 0.2 * 0.95 = 0.19 and so 190 pixels; the next factor is 1, and the scale stays. `zoom`
// comes after the passes, which would otherwise undo it.
void FitInPasses(Transform& model, const Widget& widget, const Camera& camera, float zoom, int passes, Fit fit) {
    model.SetLocalScale(Vec3(FIRST_SCALE));
    for (int pass = 0; pass < passes; ++pass) {
        const Vec2 ratio = SizeInPixels(widget) / Vec2(UIExtensions::CalculateScreenBounds(model, camera).Size());
        // The smaller ratio keeps the model within the widget both ways. A fit to one axis lets
        // the other spill over.
        const float decisive = fit == Fit::Both ? std::min(ratio.x, ratio.y) : ratio[fit == Fit::Width ? 0 : 1];
        if (const float factor = decisive * FILLED_SHARE; IsWorthScalingBy(factor)) {
            ScaleBy(model, Clamp(factor, 0.0f, LARGEST_FACTOR));
        }
    }
    ScaleBy(model, zoom);
}

/// The pixels between two places along one axis, at a depth and on the other axis's zero.
float PixelsSpanned(const Camera& camera, int axis, float from, float to, float z) {
    const auto pixelOf = [&](float place) {
        Vec3 point(0, 0, z);
        point[axis] = place;
        return camera.WorldToScreen(point)[axis];
    };
    return std::abs(pixelOf(to) - pixelOf(from));
}

}  // namespace

Bounds UIExtensions::CalculateMeshBounds(Transform& t) {
    // Turned upright in the world, the model is measured along its own axes. The local rotation is
    // kept and restored, because the world rotation is overwritten here.
    const Quat ownRotation = t.LocalRotation();
    t.SetRotation({});
    const Bounds upright = WorldBoundsOfVertices(t, Inactive::Include);
    t.SetLocalRotation(ownRotation);
    // The model turns about its position, so the centre is taken relative to it before the
    // rotation is applied. The scale is 1 because the world vertices already include the model's.
    return Bounds{upright.centre - t.Position(), upright.extents}.Transformed(
        Compose(t.Position(), t.Rotation(), Vec3(1)));
}

Bounds UIExtensions::CalculateRendererBounds(const Transform& t) {
    // Starts as a point at the model's position, which is also the answer when there are no
    // renderers.
    Bounds bounds{t.Position(), {}};
    for (const Ref<Renderer>& renderer : t.Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

Bounds UIExtensions::CalculateViewportBounds(const Transform& t, const Camera& modelCamera) {
    return ProjectedBounds(t, modelCamera, &Camera::WorldToViewport);
}

Bounds UIExtensions::CalculateScreenBounds(const Transform& t, const Camera& modelCamera) {
    return ProjectedBounds(t, modelCamera, &Camera::WorldToScreen);
}

void UIExtensions::EncapsulateViewportVertices(std::span<const Vec3> vertices, const Transform& transform,
                                               Bounds& bounds, bool& init, const Camera& modelCamera) {
    AddProjected(vertices, transform, bounds, init, modelCamera, &Camera::WorldToViewport);
}

void UIExtensions::EncapsulateScreenVertices(std::span<const Vec3> vertices, const Transform& transform, Bounds& bounds,
                                             bool& init, const Camera& modelCamera) {
    AddProjected(vertices, transform, bounds, init, modelCamera, &Camera::WorldToScreen);
}

Vec4 UIExtensions::GetEndPositions(const Transform& transform, std::optional<std::vector<Ref<Renderer>>> renderers) {
    // Only a missing list falls back to the renderers below; an empty one stays empty.
    if (!renderers) {
        renderers = transform.Owner().GetAll<Renderer>(Reach::Subtree);
    }
    // The extremes start the wrong way round, so that the first renderer replaces them. With no
    // renderers they are returned like that, least above greatest.
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 greatest = -least;
    for (const Ref<Renderer>& renderer : *renderers) {
        const Bounds box = renderer->WorldBounds();
        least = glm::min(least, Vec2(box.Min()));
        greatest = glm::max(greatest, Vec2(box.Max()));
    }
    return {least, greatest};
}

void UIExtensions::FitToWidget(Transform& t, const Widget& w, Ref<Camera> modelCamera) {
    FitToWidget(t, w, CalculateMeshBounds(t), modelCamera);
}

void UIExtensions::FitToWidget(Transform& t, const Widget& w, const Bounds& b, Ref<Camera> modelCamera) {
    const Camera& camera = CameraFor(t, modelCamera);
    // Both corners are projected at the depth of the box's centre, so its thickness does not
    // affect the size.
    const auto pixelOf = [&](Vec2 corner) { return Vec2(camera.WorldToScreen(Vec3(corner, b.centre.z))); };
    const Vec2 ratio = SizeInPixels(w) / (pixelOf(b.Max()) - pixelOf(b.Min()));
    // A widget of 400 by 300 pixels and a model of 100 by 100 give ratios 4 and 3, and the model
    // grows threefold. A box without width or height can give an infinite or undefined factor,
    // which leaves the scale alone.
    if (const float factor = std::min(ratio.x, ratio.y); std::isfinite(factor) && IsWorthScalingBy(factor)) {
        ScaleBy(t, factor);
    }
}

void UIExtensions::FitToWidget(Transform& t, const Camera& modelCamera, const Widget& widget, float zoom, int passes) {
    FitInPasses(t, widget, modelCamera, zoom, passes, Fit::Both);
}

void UIExtensions::FitHeightToWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera, float zoom,
                                     int passes) {
    FitInPasses(t, widget, CameraFor(t, modelCamera), zoom, passes, Fit::Height);
}

void UIExtensions::FitWidthToWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera, float zoom,
                                    int passes) {
    FitInPasses(t, widget, CameraFor(t, modelCamera), zoom, passes, Fit::Width);
}

void UIExtensions::SimpleFitToWidget(Transform& transform, Widget& widget, bool fitHorizontal) {
    const int axis = fitHorizontal ? 0 : 1;
    const Camera& modelCamera = CameraFor(transform);
    const Camera& widgetCamera = CameraFor(widget);

    // Both are measured on the cameras' axis.
    const Vec3 modelPlace = transform.LocalPosition();
    const Vec3 widgetPlace = widget.Node().LocalPosition();
    // These set world positions, whereas the places saved above are local, so that both objects
    // can be put back exactly under their parents. The model keeps its depth, on which its size on
    // screen may depend.
    widget.Node().SetPosition({});
    transform.SetPosition({0, 0, transform.Position().z});

    const Bounds model = WorldBoundsOfVertices(transform, Inactive::Skip);
    const float modelDepth = std::abs(transform.Position().z - modelCamera.Position().z);
    const float modelPixels = PixelsSpanned(modelCamera, axis, model.Min()[axis], model.Max()[axis], modelDepth);
    const Vec3 start = widget.WorldPoint(Pivot::BottomLeft);
    const Vec3 end = widget.WorldPoint(fitHorizontal ? Pivot::TopRight : Pivot::TopLeft);
    // A model that spans no pixels keeps its scale, as there is nothing to divide by. A widget of
    // 400 pixels and a model of 100 give 400 / 100 * 0.5 = 2.
    if (modelPixels > 0) {
        ScaleBy(transform,
                PixelsSpanned(widgetCamera, axis, start[axis], end[axis], 0) / modelPixels * SIMPLE_FIT_SHARE);
    }

    widget.Node().SetLocalPosition(widgetPlace);
    transform.SetLocalPosition(modelPlace);
}

void UIExtensions::PositionOnWidget(Transform& t, const Widget& w, Ref<Camera> modelCamera, Ref<Camera> widgetCamera,
                                    Pivot pivot) {
    const Camera& from = CameraFor(w, widgetCamera);
    const Camera& to = CameraFor(t, modelCamera);
    const float depth = std::abs(from.Position().z - to.Position().z) + t.Position().z;
    // The pixel links the two cameras: one projects the pivot to it, and the other turns it back
    // into a world point at the given depth.
    t.SetPosition(to.ScreenToWorld(Vec3(Vec2(from.WorldToScreen(w.WorldPoint(pivot))), depth)));
}

void UIExtensions::CenterOnWidget(Transform& t, const Widget& widget, Ref<Camera> modelCamera, Vec2 offset) {
    // The offset goes through the widget's node, so it turns and scales with the widget.
    const Vec2 pixel = CameraFor(widget).WorldToScreen(widget.Node().PointToWorld(Vec3(offset, 0)));
    const Camera& camera = CameraFor(t, modelCamera);
    t.SetPosition(camera.ScreenToWorld(Vec3(pixel, MiddleDepth(camera))));
}

void UIExtensions::CenterInViewport(Transform& t, const Camera& modelCamera, Vec2 offset) {
    // The viewport runs from 0 to 1, so the offset counts in shares of it: 0.25 in x puts the
    // model at 0.75.
    t.SetPosition(modelCamera.ViewportToWorld(Vec3(0.5f + offset, MiddleDepth(modelCamera))));
}

void UIExtensions::OffsetToCenter(Transform& t) {
    t.SetPosition(t.Position() + (t.Position() - CalculateRendererBounds(t).centre));
}

void UIExtensions::DrawBounds(const Bounds& b, Color col) {
    // Draws a flat rectangle at the depth of the box's centre; the extent in z is not shown.
    const auto corner = [&](Pivot point) { return Vec3(PointOf(Rect::Between(b.Min(), b.Max()), point), b.centre.z); };
    DebugLines::Add(corner(Pivot::BottomLeft), corner(Pivot::BottomRight), col);
    DebugLines::Add(corner(Pivot::BottomLeft), corner(Pivot::TopLeft), col);
    DebugLines::Add(corner(Pivot::BottomRight), corner(Pivot::TopRight), col);
    DebugLines::Add(corner(Pivot::TopLeft), corner(Pivot::TopRight), col);
}

}  // namespace zemlin

/*
 * Hangs models under anchors and sets them over widgets that another camera draws. The first
 * happens at once. The second waits for the next frame and goes from the widget's world position
 * through a pixel to a point before the 3D camera.
 */
#include "foundation/layout/WidgetUtils.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/GameHooks.h"
#include "foundation/frames/Timer.h"

namespace zemlin {

namespace {

constexpr float MODEL_DEPTH = 1;

}  // namespace

Ref<SceneObject> WidgetUtils::PlaceModelUnderAnchor(Ref<SceneObject> model, Ref<Transform> anchor, int layer) {
    Widgets::SetSubtreeLayer(*model, layer);
    Transform& node = model->Node();
    node.SetParent(anchor);
    // The local values are relative to the parent, so they are reset after it has been set.
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vec3(1));
    return model;
}

void WidgetUtils::PositionModelOnSprite(Ref<Widget> tracker, Ref<SceneObject> objectToPosition, Vec3 positionOffset,
                                        Vec3 newRotation, Vec3 newScale) {
    // The arguments are captured by value because the call has returned by the time this runs. The
    // cameras are looked up inside, so they are those of that later frame.
    Timer::ExecuteNextFrame(Unowned([=] {
        const Ref<Camera> widgetCamera = GameHooks::camera2DNormal();
        const Ref<Camera> modelCamera = GameHooks::camera3D();
        if (!tracker || !objectToPosition || !widgetCamera || !modelCamera) {
            return;
        }
        const Vec2 pixel = widgetCamera->WorldToScreen(tracker->Position());
        Transform& node = objectToPosition->Node();
        node.SetPosition(modelCamera->ScreenToWorld(Vec3(pixel, MODEL_DEPTH)));
        // Added to the local position that follows from the world position just set, so the offset
        // counts in the parent's units and along its axes.
        node.SetLocalPosition(node.LocalPosition() + positionOffset);
        node.SetLocalEuler(newRotation);
        node.SetLocalScale(newScale);
    }));
}

}  // namespace zemlin

#pragma once

#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
class Transform;
class Widget;
}  // namespace engine

namespace zemlin {

/// Puts the menus' 3D models in their places.
class WidgetUtils {
public:
    /// At the anchor's origin, unturned and unscaled, and all of it on that layer. Answers the model.
    static Ref<SceneObject> PlaceModelUnderAnchor(Ref<SceneObject> model, Ref<Transform> anchor, int layer);

    /// On the next frame, when the screen has been laid out, and only if both and the two cameras still exist.
    /// `newRotation` is in degrees.
    static void PositionModelOnSprite(Ref<Widget> tracker, Ref<SceneObject> objectToPosition, Vec3 positionOffset,
                                      Vec3 newRotation, Vec3 newScale);
};

}  // namespace zemlin

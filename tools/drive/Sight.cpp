/*
 * Tells where objects lie on the screen and what a touch there reaches. `PixelOf` and `IsSeen`
 * project a point with `PixelAt`, through the camera for the object's layer. `ClicksAt` adds a
 * check of the button to `TakesTouchAt`, which asks the widget input what is hit.
 */
#include "drive/Sight.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/input/WidgetInput.h"

namespace zemlin::drive {

namespace {

std::optional<Vec2> PixelAt(Vec3 worldPoint, int layer) {
    const Ref<Camera> camera = Camera::ForLayer(layer);
    if (!camera) {
        return std::nullopt;
    }
    const Vec3 pixel = camera->WorldToScreen(worldPoint);
    // The depth test drops points behind the camera, whose x and y could still land on the screen.
    const bool isOnScreen = Rect::Between({}, Display::Size()).Contains(pixel) && pixel.z >= camera->NearPlane();
    return isOnScreen ? std::optional<Vec2>(pixel) : std::nullopt;
}

}  // namespace

std::optional<Vec2> PixelOf(const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    return PixelAt(collider ? collider->WorldBounds().centre : object.Node().Position(), object.Layer());
}

bool TakesTouchAt(const SceneObject& object, Vec2 pixel) {
    const auto hit = WidgetInput::HitAt(pixel);
    // With a collider of its own, the object has to be the very one that is hit. Without one, a
    // hit above or below it in the tree will do.
    if (!hit || object.Get<Collider>()) {
        return hit && hit->object == &object;
    }
    return hit->object->Node().IsBelow(object.Node()) || object.Node().IsBelow(hit->object->Node());
}

bool ClicksAt(const SceneObject& object, Vec2 pixel) {
    const Ref<Button> button = object.Get<Button>();
    return (!button || button->IsAvailable()) && TakesTouchAt(object, pixel);
}

bool IsSeen(const Widget& widget) {
    const Vec3 middle = widget.WorldPoint(Pivot::Centre);
    const Ref<Panel> panel = widget.GetPanel();
    // Only the middle is tested, so a widget whose centre is clipped counts as unseen even if an
    // edge shows.
    return widget.Enabled() && widget.FinalAlpha() > 0 && panel && panel->Shows(middle) &&
           PixelAt(middle, panel->Owner().Layer());
}

}  // namespace zemlin::drive

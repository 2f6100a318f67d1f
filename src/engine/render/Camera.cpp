/*
 * Keeps the list of enabled cameras and works out what each one sees. `HalfSizeAt` and `Pixels`
 * are the base: the first gives half the visible extent at a distance, the second the area drawn
 * on, and point conversions, rays and the projection are derived from them. `CurrentViewpoint`
 * gathers the results and settings into one struct.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constinit FirstUse<std::vector<Camera*>> enabledCameras;

}  // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("depth", &Camera::_depth)
        .Field("layerMask", &Camera::_layerMask)
        .Field("clears", &Camera::_clears)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearPlane", &Camera::_nearPlane)
        .Field("farPlane", &Camera::_farPlane)
        .Field("bendsWorld", &Camera::_bendsWorld)
        .Field("viewport", &Camera::_viewport)
        .Field("target", &Camera::_target);
}

// The span looks straight into the list, so do not enable or disable cameras while looping over
// it.
std::span<Camera* const> Camera::All() {
    return *enabledCameras;
}

Ref<Camera> Camera::Main() {
    const auto main = std::ranges::find_if(All(), [](const Camera* camera) { return camera->HasTag("MainCamera"); });
    return main != All().end() ? *main : nullptr;
}

Ref<Camera> Camera::ForLayer(int layer) {
    Camera* lowest = nullptr;
    for (Camera* camera : All()) {
        // The strict comparison lets the camera enabled first win among equal depths.
        if (camera->Sees(layer) && camera->_target.IsNull() && (!lowest || camera->_depth < lowest->_depth)) {
            lowest = camera;
        }
    }
    return lowest;
}

void Camera::WhenEnabled() {
    enabledCameras->push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(*enabledCameras, this);
}

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    // Layers past the end of a short span fall back to 0; surplus distances are ignored.
    _cullDistances = {};
    std::copy_n(distances.begin(), std::min(distances.size(), _cullDistances.size()), _cullDistances.begin());
}

PixelRect Camera::Pixels() const {
    const Vec2 whole = _target ? Vec2(_target->Width(), _target->Height()) : Display::Size();
    // Rounds the edges, not the size, so neighbouring viewports meet exactly. Three thirds of 100
    // pixels get edges 0, 33, 67 and 100, where rounded widths would add up to 99.
    const glm::ivec2 start(glm::round(Vec2(_viewport.x, _viewport.y) * whole));
    const glm::ivec2 end(glm::round(Vec2(_viewport.x + _viewport.width, _viewport.y + _viewport.height) * whole));
    return {start.x, start.y, end.x - start.x, end.y - start.y};
}

float Camera::Aspect() const {
    const PixelRect pixels = Pixels();
    return pixels.IsEmpty() ? 1 : static_cast<float>(pixels.width) / pixels.height;
}

void Camera::Render() {
    Graphics::DrawToTexture(*this);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // A field of view of 60 degrees gives about 5.77 at distance 10. Orthographic cameras ignore
    // the distance.
    const float halfHeight = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this turns the offset into camera
    // space without scale.
    const Vec3 seen = glm::conjugate(Node().Rotation()) * (point - Position());
    const Vec2 halfSize = HalfSizeAt(seen.z);
    // The half size is zero for a perspective camera at distance 0; the centre is answered there
    // instead of dividing by zero.
    return {halfSize.y == 0 ? Vec2(0.5f) : Vec2(seen) / halfSize * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return Position() + Node().Rotation() * seen;
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const PixelRect pixels = Pixels();
    // The minimum of 1 avoids dividing by zero when the area is empty.
    return {(point.x - pixels.x) / std::max(pixels.width, 1), (point.y - pixels.y) / std::max(pixels.height, 1),
            point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const PixelRect pixels = Pixels();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec2 fromCentre = Vec2(ScreenToViewport({point, 0})) * 2.0f - 1.0f;
    // Perspective rays aim at the point's place on a plane at distance 1. Orthographic rays are
    // all parallel and differ only in where they start.
    const Vec3 direction(_orthographic ? Vec2() : fromCentre * HalfSizeAt(1), 1);
    return {ScreenToWorld({point, _nearPlane}), Node().Rotation() * glm::normalize(direction)};
}

Viewpoint Camera::CurrentViewpoint() const {
    const Vec2 half = HalfSizeAt(_nearPlane);
    return {
        .position = Position(),
        .rotation = Node().Rotation(),
        .projection = _orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane)
                                    : glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearPlane, _farPlane),
        .nearPlane = _nearPlane,
        .farPlane = _farPlane,
        .layerMask = _layerMask,
        .cullDistances = _cullDistances,
        .bendsWorld = _bendsWorld,
        .pixels = Pixels(),
    };
}

}  // namespace engine

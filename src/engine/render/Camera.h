#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera wipes before it draws. There is no sky box, so `Sky` does what `Color` does.
ENGINE_ENUM(ClearMode, Sky = 1, Color = 2, Depth = 3, Nothing = 4);

/// Looks along its object's +z, whatever the object's scale, and draws the layers in its mask to the screen or a
/// texture.
///
/// Screen points are pixels and viewport points fractions of the camera's part of the screen, both from the bottom
/// left. Their z is the distance in front of the camera. Conversions know nothing of the bend.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> All();
    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled camera that draws a layer to the screen, the lowest in depth if there are several.
    static Ref<Camera> ForLayer(int layer);

    /// Cameras draw from low depth to high.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    bool Sees(int layer) const { return (_layerMask >> layer & 1) != 0; }

    /// How far each layer is drawn; 0 stands for the far plane.
    void SetLayerCullDistances(std::span<const float> distances);

    ClearMode Clears() const { return _clears; }
    void SetClears(ClearMode mode) { _clears = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Degrees, from the bottom edge to the top.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearPlane() const { return _nearPlane; }
    void SetNearPlane(float distance) { _nearPlane = distance; }
    float FarPlane() const { return _farPlane; }
    void SetFarPlane(float distance) { _farPlane = distance; }

    /// Whether world shaders bend and fade with distance under this camera. Off for menus, which show the same
    /// materials.
    bool BendsWorld() const { return _bendsWorld; }
    void SetBendsWorld(bool bends) { _bendsWorld = bends; }

    /// The part of the screen or texture that it draws on, in fractions.
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    /// The same in pixels.
    PixelRect Pixels() const;
    float Aspect() const;

    /// None for the screen.
    Ref<RenderTexture> Target() const { return _target; }
    void SetTarget(Ref<RenderTexture> target) { _target = target; }
    /// Draws into its texture now, enabled or not. Does nothing without a texture or a GL context.
    void Render();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;

    Viewpoint CurrentViewpoint() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Vec2 HalfSizeAt(float distance) const;

    float _depth = 0;
    std::uint32_t _layerMask = ~0u;
    std::array<float, Viewpoint::LAYER_COUNT> _cullDistances{};
    ClearMode _clears = ClearMode::Color;
    Color _backgroundColor{0, 0, 0, 0};
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearPlane = 0.3f;
    float _farPlane = 1000;
    bool _bendsWorld = false;
    Rect _viewport{0, 0, 1, 1};
    Ref<RenderTexture> _target;
};

}  // namespace engine

#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace engine

namespace zemlin {

class CameraSettings;

/// One of the pooled cameras that draw menu models into textures. Its object has one child, the anchor, under which
/// the models to draw are put. A free camera is hidden, its anchor empty and its texture clear.
class RenderTextureCamera {
public:
    /// Starts free.
    RenderTextureCamera(Ref<engine::Camera> camera, Ref<SceneObject> cameraObject);

    Ref<engine::Camera> camera() const { return _camera; }
    int cameraLayer() const;
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    void Activate(const CameraSettings* overrideSettings);
    /// Frees it: what stood under its anchor is destroyed.
    void Deactivate();
    Ref<Transform> GetAnchor() const;
    static void ClearRenderTexture(const Ref<RenderTexture>& texture);

    Ref<RenderTexture> renderTexture;
    bool isActive = false;

private:
    Ref<SceneObject> _cameraGo;
    Ref<engine::Camera> _camera;
};

}  // namespace zemlin

/*
 * Moves a pooled camera between free and in use. Activate applies the settings and shows the
 * camera's object; Deactivate hides it, destroys the models under the anchor and clears the
 * texture, ready for the next user.
 */
#include "ui/rendertextures/RenderTextureCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/rendertextures/CameraSettings.h"

namespace zemlin {

// Starting through Deactivate also removes whatever the object already holds under its anchor. No
// texture is set yet, so that part does nothing.
RenderTextureCamera::RenderTextureCamera(Ref<engine::Camera> camera, Ref<SceneObject> cameraObject)
    : _cameraGo(cameraObject), _camera(camera) {
    Deactivate();
}

int RenderTextureCamera::cameraLayer() const {
    return _cameraGo ? _cameraGo->Layer() : 0;
}

void RenderTextureCamera::Activate(const CameraSettings* overrideSettings) {
    if (_camera) {
        // Applied before the object is shown, so the camera doesn't become active with its
        // previous user's settings.
        CameraSettings::ApplyRenderTextureCameraSettings(*_camera, overrideSettings);
    }
    isActive = true;
    if (_cameraGo) {
        _cameraGo->SetActive(true);
    }
}

void RenderTextureCamera::Deactivate() {
    isActive = false;
    if (_cameraGo) {
        _cameraGo->SetActive(false);
    }
    if (const Ref<Transform> anchor = GetAnchor()) {
        // Counts down so that the indices still to visit stay valid even if a destroyed child
        // leaves the list at once.
        for (int index = anchor->ChildCount() - 1; index >= 0; --index) {
            Destroy(Ref<SceneObject>(&anchor->Child(index).Owner()));
        }
    }
    ClearRenderTexture(renderTexture);
}

// The anchor is the first child by position, so another child must not be put before it.
Ref<Transform> RenderTextureCamera::GetAnchor() const {
    if (!_cameraGo || _cameraGo->Node().ChildCount() == 0) {
        return nullptr;
    }
    return Ref<Transform>(&_cameraGo->Node().Child(0));
}

void RenderTextureCamera::ClearRenderTexture(const Ref<RenderTexture>& texture) {
    if (texture) {
        texture->Clear();
    }
}

}  // namespace zemlin

/*
 * Pools cameras that render menu models into textures, and pairs each loan with a freshly made
 * texture. A request takes the first idle camera or adds one, replaces the texture left from that
 * camera's previous loan, activates the camera and moves the models under its anchor. Release goes
 * the other way: it finds the camera by the texture that was handed out, so the texture serves as
 * the caller's receipt for the loan. Cameras stay in the pool after release and are found again
 * through their active flag.
 */
#include "presentation/previews/RenderTextureManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/scene/SceneObjectUtil.h"

namespace zemlin {

ENGINE_REGISTER(RenderTextureManager);

namespace {

constinit Ref<RenderTextureManager> live;

/// Where neither a widget nor a template gives a size.
constexpr int FALLBACK_SIZE = 256;

}  // namespace

void RenderTextureManager::Describe(TypeBuilder<RenderTextureManager>& type) {
    type.Base<Component>()
        .Field("_cameraTemplate", &RenderTextureManager::_cameraTemplate)
        .Field("_renderTextureCamerasRoot", &RenderTextureManager::_renderTextureCamerasRoot)
        .Field("_renderTextureTemplate", &RenderTextureManager::_renderTextureTemplate);
}

Ref<RenderTextureManager> RenderTextureManager::instance() {
    return live;
}

// A later manager simply takes over the static reference; the earlier one is not told.
void RenderTextureManager::WhenCreated() {
    live = this;
}

void RenderTextureManager::WhenDestroyed() {
    // The check matters when a newer manager has already replaced this one: destroying the older
    // must not clear the reference to the newer.
    if (live == this) {
        live = nullptr;
    }
}

Ref<RenderTexture> RenderTextureManager::GetRenderTextureFor(const std::vector<Ref<SceneObject>>& objects,
                                                             const Ref<TextureWidget>& targetUITexture,
                                                             const CameraSettings* overrideCameraSettings,
                                                             bool copySettings) {
    // The reference points into the pool's vector, so it holds only until the pool grows. Nothing
    // below adds a camera while it is in use.
    RenderTextureCamera& camera = GetAvailableCamera();
    // The old texture is detached before it is destroyed, so the camera is never left aiming at a
    // destroyed target.
    if (camera.camera()) {
        camera.camera()->SetTarget(nullptr);
    }
    if (camera.renderTexture) {
        Destroy(camera.renderTexture);
    }
    camera.renderTexture = CreateRenderTexture(copySettings, targetUITexture);
    if (camera.camera()) {
        camera.camera()->SetTarget(camera.renderTexture);
    }
    camera.Activate(overrideCameraSettings);

    const Ref<Transform> anchor = camera.GetAnchor();
    for (const Ref<SceneObject>& object : objects) {
        if (!object) {
            continue;
        }
        Transform& node = object->Node();
        const Vec3 position = node.LocalPosition();
        const Quat rotation = node.LocalRotation();
        const Vec3 scale = node.LocalScale();
        // The local placement is read before the move and written back after it, so a model stands
        // to the anchor as it stood to its former parent. The whole subtree also takes the
        // camera's layer. Null entries are skipped, and an empty list still yields a texture.
        node.SetParent(anchor, Keep::LocalPlacement);
        SetLayerRecursively(*object, camera.cameraLayer());
        node.SetLocalPosition(position);
        node.SetLocalRotation(rotation);
        node.SetLocalScale(scale);
    }
    return camera.renderTexture;
}

// Matching is by identity, and the search stops at the first hit. The texture is not destroyed
// here; one that the camera still holds goes when that camera is next lent out.
void RenderTextureManager::ReleaseTexture(const Ref<RenderTexture>& texture) {
    if (!texture) {
        return;
    }
    for (RenderTextureCamera& camera : _renderTextureCameras) {
        if (camera.renderTexture == texture) {
            camera.Deactivate();
            return;
        }
    }
}

RenderTextureCamera& RenderTextureManager::GetAvailableCamera() {
    for (RenderTextureCamera& camera : _renderTextureCameras) {
        if (!camera.isActive) {
            return camera;
        }
    }
    return CreateNewCamera();
}

RenderTextureCamera& RenderTextureManager::CreateNewCamera() {
    const Ref<SceneObject> object = _cameraTemplate ? Instantiate(_cameraTemplate, _renderTextureCamerasRoot)
                                                    : Ref<SceneObject>(&Scene::Create("RenderTextureCamera"));
    const Ref<Camera> camera = object->Get<Camera>() ? object->Get<Camera>() : object->GetInChildren<Camera>();
    // Lens flares have no part here: the engine draws none, so there is nothing to take off the copy.
    Vec3 position = object->Node().LocalPosition();
    // The height comes from the pool size before the new entry is added: the first camera stands
    // at 0, the second at 10,000, the third at 20,000. As entries are never removed, no two get
    // the same height.
    position.y = static_cast<float>(_renderTextureCameras.size()) * CAMERA_Y_OFFSET;
    object->Node().SetLocalPosition(position);
    _renderTextureCameras.emplace_back(camera, object);
    return _renderTextureCameras.back();
}

Ref<RenderTexture> RenderTextureManager::CreateRenderTexture(bool copySettings,
                                                             const Ref<TextureWidget>& targetUITexture) const {
    int width = _renderTextureTemplate ? _renderTextureTemplate->Width() : FALLBACK_SIZE;
    int height = _renderTextureTemplate ? _renderTextureTemplate->Height() : FALLBACK_SIZE;
    // The widget's size wins over the template's, which wins over the fallback: a widget of 150 by
    // 100 gives a texture of 300 by 200.
    if (targetUITexture) {
        // Twice the widget's size, so that it stays sharp on a phone's dense screen.
        width = targetUITexture->Width() * 2;
        height = targetUITexture->Height() * 2;
    }
    const Ref<RenderTexture> texture = RenderTexture::Create(width, height);
    // The number is the pool's size at this moment, not a unique id. The very first loan gives
    // "RenderTexture1", as its camera has already joined the pool, and loans that reuse a camera
    // repeat the current number.
    texture->SetName(Format("RenderTexture{0}", _renderTextureCameras.size()));
    if (copySettings) {
        CopyRenderTextureSettings(*texture);
    }
    return texture;
}

void RenderTextureManager::CopyRenderTextureSettings(RenderTexture& texture) const {
    if (!_renderTextureTemplate) {
        return;
    }
    // Depth and colour format are those of every render texture; edges and sampling are what a template can set.
    texture.SetSmoothEdges(_renderTextureTemplate->SmoothEdges());
    texture.SetSampling(_renderTextureTemplate->Sampling());
}

}  // namespace zemlin

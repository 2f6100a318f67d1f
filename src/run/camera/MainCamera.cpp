/*
 * Switches on the nodes under the camera when it is created, and makes sure that the sky is drawn
 * early. In demo video mode it also moves the far plane out and resizes the sky to match. A node
 * that is not set is passed over.
 */
#include "run/camera/MainCamera.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "presentation/quality/DemoVideoModeManager.h"

namespace zemlin {

ENGINE_REGISTER(MainCamera);

namespace {

/// The sky is drawn before everything that may stand in front of it.
constexpr int SKY_PLANE_QUEUE_MAX = 1000;
// A demo video sees farther, so the sky moves back with the far plane.
constexpr float DEMO_FAR_PLANE = 3000;
constexpr float DEMO_SKY_PLANE_Z = 2900;
constexpr float DEMO_SKY_PLANE_WIDTH_SCALE = 700;

void Activate(const Ref<Transform>& node) {
    if (node) {
        node->Owner().SetActive(true);
    }
}

}  // namespace

void MainCamera::Describe(TypeBuilder<MainCamera>& type) {
    type.Base<Component>()
        .Field("_skyPlaneTransform", &MainCamera::_skyPlaneTransform)
        .Field("_reviveEffectTransform", &MainCamera::_reviveEffectTransform)
        .Field("_speedStripesTransform", &MainCamera::_speedStripesTransform);
}

void MainCamera::WhenCreated() {
    _camera = Owner().Get<engine::Camera>();
    Activate(_skyPlaneTransform);
    Activate(_reviveEffectTransform);
    Activate(_speedStripesTransform);
    if (_skyPlaneTransform) {
        if (const Ref<Renderer> sky = _skyPlaneTransform->Owner().Get<Renderer>(); sky && sky->SharedMaterial()) {
            const Ref<Material> material = sky->SharedMaterial();
            // Lowers the queue if it is above the limit and leaves an earlier one alone: 3000
            // becomes 1000, 500 stays. The material is shared, so the change holds for whatever
            // else uses it.
            material->SetRenderQueue(std::min(material->RenderQueue(), SKY_PLANE_QUEUE_MAX));
        }
    }
    if (!DemoVideoModeManager::IsEnabled()) {
        return;
    }
    if (_camera) {
        _camera->SetFarPlane(DEMO_FAR_PLANE);
    }
    if (_skyPlaneTransform) {
        const Vec3 at = _skyPlaneTransform->LocalPosition();
        // The sky must stay nearer than the far plane, 2900 against 3000, or it would be clipped
        // away.
        _skyPlaneTransform->SetLocalPosition({at.x, at.y, DEMO_SKY_PLANE_Z});
        const Vec3 scale = _skyPlaneTransform->LocalScale();
        _skyPlaneTransform->SetLocalScale({DEMO_SKY_PLANE_WIDTH_SCALE, scale.y, scale.z});
    }
}

}  // namespace zemlin

/*
 * Hands the camera one draw distance per layer. Both the creation step and later changes size the
 * list before Apply passes it on whole.
 */
#include "track/theme/scenery/CameraCulling.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"

namespace zemlin {

ENGINE_REGISTER(CameraCulling);

void CameraCulling::Describe(TypeBuilder<CameraCulling>& type) {
    type.Base<Component>().Field("_distances", &CameraCulling::_distances);
}

void CameraCulling::WhenCreated() {
    // Fills a short authored list with zeros and cuts a long one to LayerCount entries.
    _distances.resize(LayerCount);
    Apply();
}

void CameraCulling::Apply() {
    if (!_camera) {
        _camera = Owner().Get<Camera>();
    }
    if (_camera) {
        _camera->SetLayerCullDistances(_distances);
    }
}

void CameraCulling::SetTransparentFXCullingDistance(float distance) {
    _distances.resize(LayerCount);
    const int layer = Layers::FindLayer("TransparentFX");
    // A layer name that is not found leaves the distances unchanged.
    if (layer >= 0 && layer < LayerCount) {
        _distances[static_cast<std::size_t>(layer)] = distance;
    }
    Apply();
}

}  // namespace zemlin

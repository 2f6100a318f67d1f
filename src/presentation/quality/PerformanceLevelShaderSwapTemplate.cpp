/*
 * Adapts objects to the device's performance level in two independent ways: one component swaps
 * shaders on a renderer's materials, the other removes its whole object.
 */
#include "presentation/quality/PerformanceLevelShaderSwapTemplate.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(PerformanceLevelShaderSwapTemplate);
ENGINE_REGISTER(PerformanceLevelObjectDestroy);

void PerformanceLevelShaderSwapTemplate::Describe(TypeBuilder<PerformanceLevelShaderSwapTemplate>& type) {
    type.Base<Component>()
        .Field("_renderer", &PerformanceLevelShaderSwapTemplate::_renderer)
        .Field("_swapShader", &PerformanceLevelShaderSwapTemplate::_swapShader)
        .Field("_minPerformanceLevelForSwap", &PerformanceLevelShaderSwapTemplate::_minPerformanceLevelForSwap);
}

void PerformanceLevelShaderSwapTemplate::Initialize() {
    // The threshold itself is included: with the default of Low, a device at Low swaps and one at
    // a higher level keeps its materials.
    if (!_renderer || DeviceInfo::Instance().performanceLevel() > _minPerformanceLevelForSwap) {
        return;
    }
    std::vector<Ref<Material>> swapped;
    for (const Ref<Material>& material : _renderer->SharedMaterials()) {
        if (!material) {
            // An empty slot is carried over as empty, because materials are matched to parts of
            // the mesh by position and dropping one would shift those after it.
            swapped.push_back(material);
            continue;
        }
        // The shader is set on a copy, since the shared material may also be worn by other
        // renderers, which must keep their own look.
        const Ref<Material> copy = material->Copy();
        copy->SetShader(_swapShader);
        swapped.push_back(copy);
    }
    _renderer->SetSharedMaterials(std::move(swapped));
}

void PerformanceLevelObjectDestroy::Describe(TypeBuilder<PerformanceLevelObjectDestroy>& type) {
    type.Namespace("Quex.Zemlin")
        .Base<Component>()
        .Field("_minDevicePerformance", &PerformanceLevelObjectDestroy::_minDevicePerformance);
}

void PerformanceLevelObjectDestroy::WhenCreated() {
    if (!DeviceInfo::Instance().IsDeviceCapablePerformance(_minDevicePerformance)) {
        // Destroys the owner, not just this component, so everything attached to the object goes
        // with it.
        Destroy(Ref<SceneObject>(&Owner()));
    }
}

}  // namespace zemlin

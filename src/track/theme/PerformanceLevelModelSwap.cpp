/*
 * Fits a model to the device's performance level when the component starts. A variant with a mesh
 * replaces both mesh and materials; failing that, the lower levels look up each current material
 * in the theme. Components and theme manager are fetched on first need, and a second flag lets the
 * automatic swap run only once.
 */
#include "track/theme/PerformanceLevelModelSwap.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(PerformanceLevelModelSwap);

void PerformanceLevelModelInfo::Describe(TypeBuilder<PerformanceLevelModelInfo>& type) {
    type.Field("LowPerformance", &PerformanceLevelModelInfo::LowPerformance)
        .Field("MediumPerformance", &PerformanceLevelModelInfo::MediumPerformance)
        .Field("HighPerformance", &PerformanceLevelModelInfo::HighPerformance);
}

void PerformanceLevelModelSwap::Describe(TypeBuilder<PerformanceLevelModelSwap>& type) {
    type.Base<Component>().Field("performanceLevelModel", &PerformanceLevelModelSwap::performanceLevelModel);
}

void PerformanceLevelModelSwap::WhenStarted() {
    SwapMaterials();
}

void PerformanceLevelModelSwap::InitializeCheck() {
    if (_initialized) {
        return;
    }
    _renderer = Owner().Get<Renderer>();
    _meshFilter = Owner().Get<MeshRenderer>();
    _themeManager = ThemeManager::Instance();
    _initialized = true;
}

void PerformanceLevelModelSwap::SwapMaterials() {
    SwapMaterialsFor(DeviceInfo::Instance().performanceLevel());
}

void PerformanceLevelModelSwap::SwapMaterialsFor(DeviceInfo::PerformanceLevel level) {
    // The flag is set even if nothing was swapped, so a theme that was absent at the first call is
    // not tried again. Direct calls to UpdateModel, or to SwapMaterials with a level, bypass it.
    if (_swapEvaluated) {
        return;
    }
    InitializeCheck();
    // The variant is tried first, and its success skips the theme lookup. On High a missing
    // variant leaves the model as it is.
    if (!SwapMaterials(level) && level != DeviceInfo::PerformanceLevel::High && _renderer) {
        const Ref<Theme> theme = _themeManager ? _themeManager->Theme() : nullptr;
        if (theme) {
            // Edits a copy of the list and sets it back whole, so materials without a match keep
            // their slots: if only the second of three has one, the first and third stay.
            std::vector<Ref<Material>> materials = _renderer->SharedMaterials();
            for (Ref<Material>& material : materials) {
                if (const auto [found, cheaper] = theme->TryGetDevicePerformanceRelativeMaterial(material); found) {
                    material = cheaper;
                }
            }
            _renderer->SetSharedMaterials(std::move(materials));
        }
    }
    _swapEvaluated = true;
}

bool PerformanceLevelModelSwap::SwapMaterials(DeviceInfo::PerformanceLevel level) {
    switch (level) {
        case DeviceInfo::PerformanceLevel::Low:
            return UpdateModel(performanceLevelModel.LowPerformance);
        case DeviceInfo::PerformanceLevel::Medium:
            return UpdateModel(performanceLevelModel.MediumPerformance);
        case DeviceInfo::PerformanceLevel::High:
            return UpdateModel(performanceLevelModel.HighPerformance);
    }
    return false;
}

bool PerformanceLevelModelSwap::UpdateModel(const ModelInfo& model) {
    // The mesh decides whether a variant exists: one with materials alone counts as absent.
    if (!model.Mesh) {
        return false;
    }
    InitializeCheck();
    if (_meshFilter) {
        _meshFilter->SetSharedMesh(model.Mesh);
    }
    if (_renderer) {
        _renderer->SetSharedMaterials(model.Materials);
    }
    // True even if the object had no renderer to change, so the theme lookup is skipped then too.
    return true;
}

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/meshes/ModelInfo.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

class ThemeManager;

struct PerformanceLevelModelInfo {
    static void Describe(TypeBuilder<PerformanceLevelModelInfo>& type);

    ModelInfo LowPerformance;
    ModelInfo MediumPerformance;
    ModelInfo HighPerformance;
};

/// Gives a model the mesh and materials meant for the device's performance level, once: its own variant for the level,
/// or else, below High, the theme's cheaper stand-ins for its materials.
class PerformanceLevelModelSwap : public Component {
public:
    static void Describe(TypeBuilder<PerformanceLevelModelSwap>& type);

    void InitializeCheck();
    /// Only the first call does anything.
    void SwapMaterials();
    /// The same, as on a device of that level.
    void SwapMaterialsFor(DeviceInfo::PerformanceLevel level);
    /// The variant for that level, if it has a mesh.
    bool SwapMaterials(DeviceInfo::PerformanceLevel level);
    bool UpdateModel(const ModelInfo& model);

    PerformanceLevelModelInfo performanceLevelModel;

private:
    void WhenStarted() override;

    bool _initialized = false;
    bool _swapEvaluated = false;
    Ref<MeshRenderer> _meshFilter;
    Ref<Renderer> _renderer;
    Ref<ThemeManager> _themeManager;
};

}  // namespace zemlin

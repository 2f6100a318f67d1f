#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/pools/PrefabPool.h"
#include "net/device/DeviceInfo.h"

namespace engine {
class Renderer;
class Shader;
}  // namespace engine

namespace zemlin {

/// On slower devices, gives a pooled template's renderer copies of its materials with a cheaper shader, before the
/// pool makes the first copy of the template, so that every copy draws with them.
class PerformanceLevelShaderSwapTemplate : public Component, public IPrefabBehaviour {
public:
    static void Describe(TypeBuilder<PerformanceLevelShaderSwapTemplate>& type);

    void Initialize() override;

private:
    Ref<Renderer> _renderer;
    Ref<Shader> _swapShader;
    /// Devices at this level or below swap.
    DeviceInfo::PerformanceLevel _minPerformanceLevelForSwap = DeviceInfo::PerformanceLevel::Low;
};

/// Takes its object away on devices below a performance level.
class PerformanceLevelObjectDestroy : public Component {
public:
    static void Describe(TypeBuilder<PerformanceLevelObjectDestroy>& type);

private:
    void WhenCreated() override;

    DeviceInfo::PerformanceLevel _minDevicePerformance = DeviceInfo::PerformanceLevel::Low;
};

}  // namespace zemlin

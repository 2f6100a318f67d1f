#include "track/theme/PerformanceLevelModelSwap.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PerformanceLevelModelSwap);

void PerformanceLevelModelSwap::Describe(TypeBuilder<PerformanceLevelModelSwap>& type) {
    type.Base<Component>();
}

void PerformanceLevelModelSwap::SwapMaterials() {
    // TODO(track): the model authored for the device's level, else the theme's cheaper materials below High
}

}  // namespace zemlin

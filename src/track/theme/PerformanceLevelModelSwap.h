#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Gives a model the mesh and materials meant for the device's performance level, once.
class PerformanceLevelModelSwap : public Component {
public:
    static void Describe(TypeBuilder<PerformanceLevelModelSwap>& type);

    void SwapMaterials();
};

}  // namespace zemlin

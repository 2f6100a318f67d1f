#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A burst at the runner's feet, gone again a moment later.
class RouteScoreChangeExplosion : public Component {
public:
    static void Describe(TypeBuilder<RouteScoreChangeExplosion>& type);

    static constexpr const char* PREFAB_RESOURCE_PATH = "Prefabs/Routes/RouteScoreChangeExplosion";
    /// Seconds that the burst stays.
    static constexpr float Lifetime = 0.1f;

    /// None when the template is missing.
    static Ref<RouteScoreChangeExplosion> CreateAtPosition(Vec3 worldPosition);
};

}  // namespace zemlin

#pragma once

#include "engine/assets/Asset.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Settings of the route manager; it has none yet.
class RouteManagerConfigurationSO : public Asset {
public:
    static void Describe(TypeBuilder<RouteManagerConfigurationSO>& type);

    static constexpr const char* PREFAB_ASSET_PATH =
        "Assets/Resources/Prefabs/Routes/RouteManagerConfigurationSO.asset";
    static constexpr const char* PREFAB_RESOURCE_PATH = "Prefabs/Routes/RouteManagerConfigurationSO";
};

}  // namespace zemlin

/*
 * Registers the asset type for reflection with its base and no fields of its own.
 */
#include "track/route/RouteManagerConfigurationSO.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(RouteManagerConfigurationSO);

void RouteManagerConfigurationSO::Describe(TypeBuilder<RouteManagerConfigurationSO>& type) {
    type.Base<Asset>();
}

}  // namespace zemlin

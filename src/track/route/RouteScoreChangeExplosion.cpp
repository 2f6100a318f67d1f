/*
 * Places a copy of a prefab at a world position and schedules its destruction in the same call, so
 * callers need not clean up.
 */
#include "track/route/RouteScoreChangeExplosion.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(RouteScoreChangeExplosion);

void RouteScoreChangeExplosion::Describe(TypeBuilder<RouteScoreChangeExplosion>& type) {
    type.Base<Component>();
}

Ref<RouteScoreChangeExplosion> RouteScoreChangeExplosion::CreateAtPosition(Vec3 worldPosition) {
    const auto prefab = Resources::Load<RouteScoreChangeExplosion>(PREFAB_RESOURCE_PATH);
    // Callers have to expect a null result when the prefab cannot be loaded.
    if (!prefab) {
        return {};
    }
    const Ref<RouteScoreChangeExplosion> explosion = Instantiate(prefab);
    explosion->Node().SetPosition(worldPosition);
    // Takes the whole owner, not just this component.
    Destroy(explosion->Owner(), Lifetime);
    return explosion;
}

}  // namespace zemlin

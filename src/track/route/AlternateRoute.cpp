/*
 * Adds a reference to the running game to what a plain route sets up.
 */
#include "track/route/AlternateRoute.h"

#include "engine/reflect/TypeBuilder.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(AlternateRoute);

void AlternateRoute::Describe(TypeBuilder<AlternateRoute>& type) {
    type.Base<Route>();
}

void AlternateRoute::Initialize(RouteManager& routeManager, Vec3 originGamePosition, SectionSpawnMode sectionSpawnMode,
                                ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random) {
    Route::Initialize(routeManager, originGamePosition, sectionSpawnMode, chunkBuildMode, previousRouteType, random);
    // Fetched after the base call, which has already initialised the builder, so builder code run
    // there cannot count on this reference.
    _game = Game::Instance();
}

}  // namespace zemlin

#pragma once

#include "presentation/character/CharacterRendering.h"
#include "track/route/Route.h"

namespace zemlin {

class Game;

/// A second kind of track that the runner can be offered through a transition. Each kind brings its own builder, type
/// and the runner's clips while in it.
class AlternateRoute : public Route {
public:
    static void Describe(TypeBuilder<AlternateRoute>& type);

    /// How the runner's clips change while in the route; none leaves them as they are. Owned by the route.
    virtual CharacterRendering::ICustomAnimationClipList* AlternateRouteAnimationClipList() const = 0;

    void Initialize(RouteManager& routeManager, Vec3 originGamePosition, SectionSpawnMode sectionSpawnMode,
                    ChunkBuildMode chunkBuildMode, RouteType previousRouteType, QuexRandom& random) override;

protected:
    Ref<Game> _game;
};

}  // namespace zemlin

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class Route;

class RouteChunk;

/// Owns the routes: lays a fresh one when the menu opens, and lets their builders work around the runner.
// TODO(track): the routes, the runner's route and the chunks near it
class RouteManager : public SingletonComponent<RouteManager> {
public:
    /// The chunk that the runner is in and the one after it, which no builder removes.
    struct CharacterChunks {
        std::string PreviousChunkReportedName;
        Ref<RouteChunk> Current;
        Ref<RouteChunk> Next;

        void Reset() { *this = {}; }
        bool Contains(const Ref<RouteChunk>& chunk) const { return chunk && (chunk == Current || chunk == Next); }
    };

    static void Describe(TypeBuilder<RouteManager>& type);

    CharacterChunks& CharacterChunksNear() { return _characterChunksNear; }

    // TODO(track): the routes that make up the track
    Ref<zemlin::Route> MainRoute() const { return _mainRoute; }
    void SetMainRoute(Ref<zemlin::Route> route) { _mainRoute = std::move(route); }

private:
    CharacterChunks _characterChunksNear;
    Ref<zemlin::Route> _mainRoute;
};

}  // namespace zemlin

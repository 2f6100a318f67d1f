#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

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

private:
    CharacterChunks _characterChunksNear;
};

}  // namespace zemlin

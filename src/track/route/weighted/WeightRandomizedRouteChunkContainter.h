#pragma once

#include "track/route/RouteChunk.h"
#include "track/route/weighted/WeightRandomizedPrefabContainter.h"
#include "track/route/weighted/WeightedPrefab.h"

namespace zemlin {

class WeightedRouteChunk : public WeightedPrefab<RouteChunk> {
public:
    using WeightedPrefab::WeightedPrefab;
};

/// The chunks that a section draws from.
class WeightRandomizedRouteChunkContainter : public WeightRandomizedPrefabContainter<WeightedRouteChunk, RouteChunk> {
public:
    /// In units; 0 when no entry has a chunk.
    int GetMaxLength() const;
    int GetMinLength() const;
};

}  // namespace zemlin

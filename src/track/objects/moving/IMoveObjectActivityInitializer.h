#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}

namespace zemlin {

class RouteChunk;

/// What an activity is started from: where, how fast, and in which chunk.
class IMoveObjectActivityInitializer {
public:
    virtual Transform& ActivityTransform() = 0;
    /// Units a second; a randomised event draws anew at each read.
    virtual float Speed() = 0;
    virtual Ref<zemlin::RouteChunk> RouteChunk() = 0;

protected:
    ~IMoveObjectActivityInitializer() = default;
};

}  // namespace zemlin

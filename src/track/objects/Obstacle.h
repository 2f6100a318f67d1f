#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks what stands in the runner's way. The kinds of obstacle derive from it and carry their authored data.
///
/// For authors: every obstacle that a revive must be able to clear also needs a `SnapObject`, since the chunk takes
/// the objects that carry one for its logic and hides those; without it the obstacle stays in the runner's way.
class Obstacle : public Component {
public:
    static void Describe(TypeBuilder<Obstacle>& type);
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks what stands in the runner's way. The kinds of obstacle derive from it and carry their authored data.
class Obstacle : public Component {
public:
    static void Describe(TypeBuilder<Obstacle>& type);
};

}  // namespace zemlin

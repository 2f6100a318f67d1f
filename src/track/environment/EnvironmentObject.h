#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What a chunk template places to force its scenery or its ground.
class EnvironmentObject : public Component {
public:
    static void Describe(TypeBuilder<EnvironmentObject>& type);
};

}  // namespace zemlin

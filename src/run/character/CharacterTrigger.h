#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks the runner's trigger capsule, so that others can find it.
class CharacterTrigger : public Component {
public:
    static void Describe(TypeBuilder<CharacterTrigger>& type);
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks a piece of track that a theme provides.
class ThemedTrack : public Component {
public:
    static void Describe(TypeBuilder<ThemedTrack>& type);
};

}  // namespace zemlin

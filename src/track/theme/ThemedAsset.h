#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks an object that a theme provides.
class ThemedAsset : public Component {
public:
    static void Describe(TypeBuilder<ThemedAsset>& type);
};

}  // namespace zemlin

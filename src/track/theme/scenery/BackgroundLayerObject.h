#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks an object that belongs to a background layer.
class BackgroundLayerObject : public Component {
public:
    static void Describe(TypeBuilder<BackgroundLayerObject>& type);
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Marks a model whose meshes are combined together; its identity is the key under which the result is shared.
class CombineableMeshGroup : public Component {
public:
    static void Describe(TypeBuilder<CombineableMeshGroup>& type);
};

}  // namespace zemlin

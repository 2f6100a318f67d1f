#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class MeshRenderer;
}

namespace zemlin {

/// The halo around a coin or a pickup.
// TODO(presentation): drop the glow of coins on slow devices, and the debug switch
class Glow : public Component {
public:
    static void Describe(TypeBuilder<Glow>& type);

    /// Shows or hides its renderer, and itself with it.
    void SetVisible(bool visible);

private:
    void WhenCreated() override;

    Ref<engine::MeshRenderer> meshRenderer;
};

}  // namespace zemlin

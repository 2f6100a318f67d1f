#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
}

namespace zemlin {

/// Scrolls the jetpack's cloud texture sideways.
class JetPackCloud : public Component {
public:
    static void Describe(TypeBuilder<JetPackCloud>& type);

    float scrollSpeed = 0.5f;  ///< Texture widths a second.
    float startOffset = 0;

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Material> material;
};

}  // namespace zemlin

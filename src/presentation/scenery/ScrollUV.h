#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

/// Slides its renderer's texture along, for water, screens and signs. It draws with its own copy of the material, so
/// that others who share the material stay still.
class ScrollUV : public Component {
public:
    static void Describe(TypeBuilder<ScrollUV>& type);

    Vec2 _uvSpeed{0};  ///< Texture widths a second, on each axis.

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<MeshRenderer> _renderer;
    Ref<Material> _material;
};

}  // namespace zemlin

#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

/// The glow and sparks around a super mystery box in the celebration. The glow fades in and out with a cosine.
class SuperMysteryBoxEffect : public Component {
public:
    static void Describe(TypeBuilder<SuperMysteryBoxEffect>& type);

    static constexpr const char* GLOW_MATERIAL_COLOR_NAME = "_TintColor";
    static constexpr float GLOW_ANI_SPEED = 0.5f;  ///< Of the fade's factor, a second: two seconds from dark to full.

    void StartEffect();
    void StopEffect();
    void SetVisible(bool visible);
    void FastForwardEffect(float time);
    bool isRendering() const { return _isRendering; }

    std::vector<Ref<ParticleEmitter>> particleSystems;
    std::vector<Ref<Renderer>> glowRenderers;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void ApplyGlow();

    float _glowAniFactor = 0;  ///< From 0, dark, to 1, full colour.
    bool _glowShouldBeOn = false;
    std::vector<Color> _glowBaseColors;
    std::vector<Ref<Material>> _glowMaterials;
    bool _isRendering = false;
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ParticleEmitter;
class Renderer;
}  // namespace engine

namespace zemlin {

/// Colours the rocks and dust that a roll kicks up after the ground of the current theme.
class RollImpactColorControl : public Component {
public:
    static void Describe(TypeBuilder<RollImpactColorControl>& type);

private:
    void WhenStarted() override;

    Ref<Renderer> _rollImpactRockRenderer;
    Ref<ParticleEmitter> _rollImpactDustParticles;
};

}  // namespace zemlin

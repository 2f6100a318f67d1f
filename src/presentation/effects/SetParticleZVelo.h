#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ParticleEmitter;
}

namespace zemlin {

/// Sends its particles forward at the run's speed, whatever the turn of its parent.
class SetParticleZVelo : public Component {
public:
    static void Describe(TypeBuilder<SetParticleZVelo>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    float _speedMultiplier = 0;  ///< Of the run's speed; 0 leaves the start speed alone.
    Ref<ParticleEmitter> _particleSystem;
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ParticleEmitter;
}

namespace zemlin {

/// The burst that a hunt token gives when the runner takes it, played by `HuntTokenCollectVFXManager`.
class HuntTokenCollectVFX : public Component {
public:
    static void Describe(TypeBuilder<HuntTokenCollectVFX>& type);

    virtual void Setup() {}
    virtual Routine PlayEffect() = 0;

protected:
    void WhenCreated() override;

    Ref<ParticleEmitter> _particleSystem;
};

}  // namespace zemlin

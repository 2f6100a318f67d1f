#include "presentation/scenery/ParticleSystemSizeScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(ParticleSystemSizeScaler);

void ParticleSystemSizeScaler::Describe(TypeBuilder<ParticleSystemSizeScaler>& type) {
    type.Base<Component>();
}

void ParticleSystemSizeScaler::WhenStarted() {
    const Ref<ParticleEmitter> emitter = Owner().Get<ParticleEmitter>();
    if (!emitter) {
        return;
    }
    // The authored sizes are those of an effect at scale 1; the x scale stands for all three.
    const float scale = Node().WorldScale().x;
    Spread& size = emitter->Settings().startSize;
    size.least *= scale;
    size.most *= scale;
    emitter->Stop(Reach::Subtree);
    emitter->Play(Reach::Subtree);
}

}  // namespace zemlin

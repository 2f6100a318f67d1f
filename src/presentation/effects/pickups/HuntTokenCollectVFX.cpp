/*
 * Finds the particle emitter on its own object and then calls `Setup`, in that order, so that an
 * override of `Setup` can already use `_particleSystem`.
 */
#include "presentation/effects/pickups/HuntTokenCollectVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

void HuntTokenCollectVFX::Describe(TypeBuilder<HuntTokenCollectVFX>& type) {
    type.Namespace("Quex.Zemlin.Visuals").Base<Component>();
}

void HuntTokenCollectVFX::WhenCreated() {
    _particleSystem = Owner().Get<ParticleEmitter>();
    Setup();
}

}  // namespace zemlin

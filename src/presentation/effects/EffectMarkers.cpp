/*
 * Registers the empty marker components with the engine; there is no behaviour here to run.
 */
#include "presentation/effects/EffectMarkers.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(MeshBoundsExpander);
ENGINE_REGISTER(MeshFlickering);
ENGINE_REGISTER(RotationEffect);
ENGINE_REGISTER(TriggeredEffect);
ENGINE_REGISTER(TriggeredAnimationEffect);
ENGINE_REGISTER(TriggeredParticleEffect);

}  // namespace zemlin

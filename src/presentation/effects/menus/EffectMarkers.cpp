/*
 * Registers the marker components. The body of `DescribeMarker` is here and not in the header, so
 * a further marker has to be registered here too.
 */
#include "presentation/effects/menus/EffectMarkers.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

template <class Marker>
void DescribeMarker(TypeBuilder<Marker>& type) {
    type.Namespace("Quex.Zemlin").template Base<Component>();
}

ENGINE_REGISTER(MeshBoundsExpander);
ENGINE_REGISTER(MeshFlickering);
ENGINE_REGISTER(RotationEffect);
ENGINE_REGISTER(TriggeredEffect);
ENGINE_REGISTER(TriggeredAnimationEffect);
ENGINE_REGISTER(TriggeredParticleEffect);

}  // namespace zemlin

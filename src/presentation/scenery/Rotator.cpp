/*
 * Adds the same small turn to the present local rotation each frame, so a full circle takes 720
 * frames.
 */
#include "presentation/scenery/Rotator.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(Rotator);

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Base<Component>();
}

void Rotator::EachFrame() {
    Node().SetLocalRotation(Node().LocalRotation() * FromEuler({DegreesPerFrame, 0, 0}));
}

}  // namespace zemlin

/*
 * Writes the world rotation again late in each frame, which overrides turns made earlier in that
 * frame by a parent or another component.
 */
#include "presentation/scenery/FixedRotation.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(FixedRotation);

void FixedRotation::Describe(TypeBuilder<FixedRotation>& type) {
    type.Base<Component>().Field("_eulerAngles", &FixedRotation::_eulerAngles);
}

void FixedRotation::WhenCreated() {
    _transform = &Node();
}

void FixedRotation::LateInFrame() {
    if (_transform) {
        _transform->SetRotation(FromEuler(_eulerAngles));
    }
}

}  // namespace zemlin

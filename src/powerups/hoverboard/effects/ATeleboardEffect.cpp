/*
 * Registers the run effect's base type as a component, with no fields of its own.
 */
#include "powerups/hoverboard/effects/ATeleboardEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ATeleboardEffect);

void ATeleboardEffect::Describe(TypeBuilder<ATeleboardEffect>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

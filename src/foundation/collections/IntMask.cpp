/*
 * Describes the mask to the engine's reflection as one integer field.
 */
#include "foundation/collections/IntMask.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void IntMask::Describe(TypeBuilder<IntMask>& type) {
    type.Field("mask", &IntMask::mask);
}

}  // namespace zemlin

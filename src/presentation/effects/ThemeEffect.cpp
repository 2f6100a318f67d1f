/*
 * Describes the abstract base of theme effects to the reflection system.
 */
#include "presentation/effects/ThemeEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void ThemeEffect::Describe(TypeBuilder<ThemeEffect>& type) {
    type.Namespace("Quex.Zemlin.Visuals").Base<Asset>();
}

}  // namespace zemlin

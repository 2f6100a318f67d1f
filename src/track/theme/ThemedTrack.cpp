/*
 * Registers a component without described fields, so its presence alone carries meaning.
 */
#include "track/theme/ThemedTrack.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ThemedTrack);

void ThemedTrack::Describe(TypeBuilder<ThemedTrack>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

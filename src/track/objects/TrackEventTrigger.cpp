/*
 * Registers the trigger base with reflection as a Component without fields.
 */
#include "track/objects/TrackEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(TrackEventTrigger);

void TrackEventTrigger::Describe(TypeBuilder<TrackEventTrigger>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

#include "run/character/CharacterPassTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPassTrigger);

void CharacterPassTrigger::Describe(TypeBuilder<CharacterPassTrigger>& type) {
    type.Base<TrackEventTrigger>();
}

}  // namespace zemlin

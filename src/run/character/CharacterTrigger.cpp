/*
 * Registers a marker component with the engine; it adds no state or behaviour.
 */
#include "run/character/CharacterTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterTrigger);

void CharacterTrigger::Describe(TypeBuilder<CharacterTrigger>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

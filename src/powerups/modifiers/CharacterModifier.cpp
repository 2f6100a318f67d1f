#include "powerups/modifiers/CharacterModifier.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterModifier);

void CharacterModifier::Describe(TypeBuilder<CharacterModifier>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

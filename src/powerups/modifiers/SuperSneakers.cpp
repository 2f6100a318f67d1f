#include "powerups/modifiers/SuperSneakers.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(SuperSneakers);

void SuperSneakers::Describe(TypeBuilder<SuperSneakers>& type) {
    type.Base<CharacterModifier>();
}

}  // namespace zemlin

#include "presentation/bundles/CharacterIdlesBundle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterIdlesBundle);

void CharacterIdlesBundle::Describe(TypeBuilder<CharacterIdlesBundle>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

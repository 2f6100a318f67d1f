#include "presentation/bundles/CharacterCustomizationBundle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCustomizationBundle);

void CharacterCustomizationBundle::Describe(TypeBuilder<CharacterCustomizationBundle>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

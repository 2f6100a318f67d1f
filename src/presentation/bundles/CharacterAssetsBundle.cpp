#include "presentation/bundles/CharacterAssetsBundle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterAssetsBundle);

void CharacterAssetsBundle::Describe(TypeBuilder<CharacterAssetsBundle>& type) {
    type.Base<Component>();
}

}  // namespace zemlin

/*
 * Registers the base of the menu effects and keeps the preview's root and board-only flag for
 * derived effects to read at later teleports.
 */
#include "powerups/hoverboard/effects/ATeleboardMenuEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/character/CharacterModel.h"

namespace zemlin {

ENGINE_REGISTER(ATeleboardMenuEffect);

void ATeleboardMenuEffect::Describe(TypeBuilder<ATeleboardMenuEffect>& type) {
    type.Base<Component>();
}

void ATeleboardMenuEffect::Initialize(Ref<Transform> root, bool boardOnly) {
    _rootTransform = root;
    _boardOnly = boardOnly;
}

}  // namespace zemlin

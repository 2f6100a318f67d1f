/*
 * Registers the modifier with the engine under its CharacterModifier base and searches the scene
 * for its instance on every call, caching nothing.
 */
#include "powerups/modifiers/SuperSneakers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(SuperSneakers);

void SuperSneakers::Describe(TypeBuilder<SuperSneakers>& type) {
    type.Base<CharacterModifier>();
}

Ref<SuperSneakers> SuperSneakers::Instance() {
    return Scene::FindFirst<SuperSneakers>();
}

}  // namespace zemlin

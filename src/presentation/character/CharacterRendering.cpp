#include "presentation/character/CharacterRendering.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(CharacterRendering);

void CharacterRendering::Describe(TypeBuilder<CharacterRendering>& type) {
    type.Base<Component>();
}

Ref<CharacterRendering> CharacterRendering::Instance() {
    static constinit Ref<CharacterRendering> instance;
    if (!instance) {
        instance = Scene::FindFirst<CharacterRendering>();
    }
    return instance;
}

}  // namespace zemlin

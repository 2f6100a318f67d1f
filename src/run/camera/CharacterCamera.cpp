#include "run/camera/CharacterCamera.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCamera);

void CharacterCamera::Describe(TypeBuilder<CharacterCamera>& type) {
    type.Base<Component>();
}

Ref<CharacterCamera> CharacterCamera::Instance() {
    static constinit Ref<CharacterCamera> instance;
    if (!instance) {
        instance = Scene::FindFirst<CharacterCamera>();
    }
    return instance;
}

}  // namespace zemlin

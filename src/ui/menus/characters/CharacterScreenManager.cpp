#include "ui/menus/characters/CharacterScreenManager.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<CharacterScreenManager> CharacterScreenManager::Instance() {
    return Scene::FindFirst<CharacterScreenManager>();
}

}  // namespace zemlin

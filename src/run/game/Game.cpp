#include "run/game/Game.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(Game);

void Game::Describe(TypeBuilder<Game>& type) {
    type.Base<Component>();
}

Ref<Game> Game::Instance() {
    static constinit Ref<Game> instance;
    if (!instance) {
        instance = Scene::FindFirst<Game>();
    }
    return instance;
}

}  // namespace zemlin

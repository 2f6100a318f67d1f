#include "run/game/Game.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

namespace {

constinit Ref<Game> instance;

}  // namespace

ENGINE_REGISTER(Game);

void Game::Describe(TypeBuilder<Game>& type) {
    type.Base<Component>();
}

Ref<Game> Game::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<Game>();
    }
    return instance;
}

bool Game::IsInstantiated() {
    return static_cast<bool>(instance);
}

}  // namespace zemlin

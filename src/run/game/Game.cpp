#include "run/game/Game.h"

#include "engine/scene/Scene.h"

namespace zemlin {

namespace {

constinit Ref<Game> instance;

}  // namespace

Ref<Game> Game::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<Game>();
    }
    return instance;
}

}  // namespace zemlin

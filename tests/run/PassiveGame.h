#pragma once

#include "engine/scene/Scene.h"
#include "run/game/Game.h"

namespace zemlin {

/// A run controller that wires itself but never starts, so it never enters the menu: the test plays the run's part
/// by hand, setting its flags and speed as a run would.
inline Ref<Game> AddPassiveGame() {
    const Ref<Game> game = Scene::Create("Game").Add<Game>();
    game->SetEnabled(false);
    return game;
}

}  // namespace zemlin

#include "run/states/InGameState.h"

#include "engine/runtime/Errors.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

InGameState::InGameState(int id) : State(id) {}

void InGameState::OnUpdate() {
    State::OnUpdate();
    TheGame().UpdateMeters();
}

Game& InGameState::TheGame() {
    return *Game::Instance();
}

Character& InGameState::TheCharacter() {
    return *Character::Instance();
}

}  // namespace zemlin

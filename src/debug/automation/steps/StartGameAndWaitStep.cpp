/*
 * Checks for a run before each tick of the inherited clock.
 */
#include "debug/automation/steps/StartGameAndWaitStep.h"

#include "run/game/Game.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

void StartGameAndWaitStep::Update(float unscaledDeltaTime) {
    const Ref<Game> game = Game::Instance();
    if (game && !game->IsInGame.Value()) {
        game->StartNewGame();
        // Pushed along with the new run, so that the in-game screen is shown for it.
        Navigation::PushScreen(UIScreens::INGAME_SCREEN);
    }
    WaitForSecondsStep::Update(unscaledDeltaTime);
}

}  // namespace zemlin

#include "ui/screens/RunStartScreen.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/events/SaveMeManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "run/game/Game.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(RunStartScreen);

void RunStartScreen::Describe(TypeBuilder<RunStartScreen>& type) {
    type.Base<UIScreen>().Handler("StartRun", &RunStartScreen::StartRun);
}

void RunStartScreen::StartRun() {
    if (Input::Fingers().size() > 1) {
        return;
    }
    const Ref<Game> game = Game::Instance();
    if (!game) {
        Navigation::PushScreen(UIScreens::GAMEOVER_SCREEN);
        return;
    }
    if (game->IsInGame.Value()) {
        return;  // A second tap while the run starts must not start it over.
    }
    // Before the run reads the current board.
    ZTEventsManagerController::instance().RestoreBoardAfterEventIfNeeded();
    game->StartNewGame();
    Navigation::PushScreen(UIScreens::INGAME_SCREEN);
    SaveMeManager::ResetSaveMeForNewRun();
}

}  // namespace zemlin

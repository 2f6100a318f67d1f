#include <cmath>

#include "drive/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "run/game/Game.h"
#include "ui/CountdownPopupManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/menus/challenges/MissionCell.h"
#include "ui/screens/pause/PauseScreen.h"

namespace zemlin::drive {
namespace {

/// The whole seconds that the resume countdown shows, or none while it does not run.
Reading Countdown() {
    const CountdownPopupManager& countdown = CountdownPopupManager::instance();
    if (!countdown.isCountdownActive()) {
        return Reading(std::string("none"));
    }
    return Reading(static_cast<int>(std::ceil(countdown.countdownInSeconds())));
}

Reading Paused() {
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    return Reading(game && game->IsPaused());
}

/// What the pause screen's mission cells show, in order: "done" for the completed look, else the progress number, as
/// "done,3,0"; none while the pause screen has not been made.
Reading PauseMissionCells() {
    const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::PAUSE_SCREEN);
    const Ref<PauseScreen> pause = object ? object->Get<PauseScreen>() : Ref<PauseScreen>();
    if (!pause) {
        return Reading(std::string("none"));
    }
    std::string shown;
    for (const Ref<MissionCell>& cell : pause->currentCells()) {
        if (!cell) {
            continue;
        }
        const Ref<Transform> completed = cell->Node().Find("Lower/Completed/Row/CompletedLabel");
        const Ref<Transform> number = cell->Node().Find("Lower/InProgress/ProgressBar/Label");
        std::string state = "?";
        if (completed && completed->Owner().IsActive()) {
            state = "done";
        } else if (number && number->Owner().IsActive()) {
            state = number->Owner().Get<Label>()->Text();
        }
        shown += (shown.empty() ? "" : ",") + state;
    }
    return Reading(shown);
}

const Teach COUNTDOWN(Probe{"countdown", &Countdown});
const Teach PAUSED(Probe{"paused", &Paused});
const Teach MISSION_CELLS(Probe{"pause-missions", &PauseMissionCells});

}  // namespace
}  // namespace zemlin::drive

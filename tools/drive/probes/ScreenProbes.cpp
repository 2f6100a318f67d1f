#include <cmath>

#include "drive/Vocabulary.h"
#include "run/game/Game.h"
#include "ui/CountdownPopupManager.h"
#include "ui/UIScreenController.h"

namespace zemlin::drive {
namespace {

/// The screen on top, by its name; none before the game scene or while no screen is up.
Reading TopScreen() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const std::optional<std::string> name = screens ? screens->GetTopScreenName() : std::nullopt;
    return Reading(name.value_or("none"));
}

/// The popup in front, by its name; none while no popup is queued.
Reading FrontPopup() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const std::string name = screens ? screens->GetCurrentPopupName() : std::string();
    return Reading(name.empty() ? std::string("none") : name);
}

/// The whole seconds that the resume countdown shows, or none while it does not run.
Reading Countdown() {
    const CountdownPopupManager& countdown = CountdownPopupManager::instance();
    if (!countdown.isCountdownActive) {
        return Reading(std::string("none"));
    }
    return Reading(static_cast<int>(std::ceil(countdown.countdownInSeconds)));
}

Reading Paused() {
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    return Reading(game && game->IsPaused());
}

/// Pushes a screen by its name, as a button that changes screens does.
void PushScreen(const std::string& name) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) {
        throw ScriptFailure("There are no screens yet.");
    }
    screens->PushScreen(name);
}

const Teach SCREEN(Probe{"screen", &TopScreen});
const Teach POPUP(Probe{"popup", &FrontPopup});
const Teach COUNTDOWN(Probe{"countdown", &Countdown});
const Teach PAUSED(Probe{"paused", &Paused});
const Teach PUSH_SCREEN(Deed{"push-screen", &PushScreen});

}  // namespace
}  // namespace zemlin::drive

#include "drive/Vocabulary.h"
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

const Teach SCREEN(Probe{"screen", &TopScreen});
const Teach POPUP(Probe{"popup", &FrontPopup});

}  // namespace
}  // namespace zemlin::drive

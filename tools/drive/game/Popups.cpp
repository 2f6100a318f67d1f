#include <chrono>
#include <stdexcept>

#include "drive/Vocabulary.h"
#include "engine/reflect/Enum.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/popups/ConfirmationPopup.h"

namespace zemlin::drive {
namespace {

Ref<UIScreenController> Screens() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) {
        throw std::runtime_error("There is no interface yet.");
    }
    return screens;
}

double lastOpenMilliseconds = 0;

/// Opens a popup by name in front of the others, as a navigation button does. Loading, setting up and showing all
/// happen inside the push, so its wall-clock time is what the player waits the first time.
void PushPopup(const std::string& name) {
    const Ref<UIScreenController> screens = Screens();
    const auto start = std::chrono::steady_clock::now();
    screens->PushPopup(name);
    lastOpenMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Takes every popup away, also those that only an answer closes.
void ClosePopups(const std::string& /*unused*/) {
    Screens()->DebugCloseAllPopups();
}

Reading OpenMilliseconds() {
    return Reading(lastOpenMilliseconds);
}

/// Asks one of the two-button questions, by its variant's name, as its caller does.
void AskConfirmation(const std::string& variant) {
    const std::optional<ConfirmationPopupVariant> parsed = TryParseEnum<ConfirmationPopupVariant>(variant, true);
    if (!parsed) {
        throw std::runtime_error("There is no question '" + variant + "'.");
    }
    ConfirmationPopup::variant = *parsed;
    Screens()->PushPopup(UIScreens::CONFIRMATION_POPUP);
}

const Teach PUSH_POPUP(Deed{"push-popup", &PushPopup});
const Teach CLOSE_POPUPS(Deed{"close-popups", &ClosePopups});
const Teach OPEN_TIME(Probe{"popup-open-ms", &OpenMilliseconds});
const Teach CONFIRMATION(Deed{"confirmation", &AskConfirmation});

}  // namespace
}  // namespace zemlin::drive

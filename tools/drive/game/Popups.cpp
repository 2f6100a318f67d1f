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

/// Opens a popup by name in front of the others, as a navigation button does.
void PushPopup(const std::string& name) {
    Screens()->PushPopup(name);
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
const Teach CONFIRMATION(Deed{"confirmation", &AskConfirmation});

}  // namespace
}  // namespace zemlin::drive

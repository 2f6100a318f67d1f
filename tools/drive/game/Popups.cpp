#include <chrono>
#include <stdexcept>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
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

/// Real milliseconds that the last opening by name took. Loading, setting up and showing all happen inside the call,
/// so for a first opening it is what the player waits.
constinit double lastOpenMilliseconds = 0;

template <class Open>
void Timed(Open open) {
    UIScreenController& screens = *Screens();
    const auto start = std::chrono::steady_clock::now();
    open(screens);
    lastOpenMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Opens a popup by name in front of the others, as a navigation button does.
void PushPopup(const std::string& name) {
    Timed([&name](UIScreenController& screens) { screens.PushPopup(name); });
}

/// Pushes a screen by its name, as a button that changes screens does.
void PushScreen(const std::string& name) {
    Timed([&name](UIScreenController& screens) { screens.PushScreen(name); });
}

/// Puts a popup in the queue, as the game does when it has something to tell.
void QueuePopup(const std::string& name) {
    Timed([&name](UIScreenController& screens) { screens.QueuePopup(name); });
}

/// Takes every popup away, also those that only an answer closes.
void ClosePopups(const std::string& /*unused*/) {
    Screens()->DebugCloseAllPopups();
}

Reading OpenMilliseconds() {
    return Reading(lastOpenMilliseconds);
}

/// The first language of the list that the game does not speak now: what a player picks to be asked to switch.
std::optional<LocalizationManager::Locale> AnotherLanguage() {
    const Strings::StringsLanguage* speaking = Strings::language();
    const std::string current = speaking && speaking->locale ? speaking->locale->combined : std::string();
    if (const Ref<LocaleData> data = LocaleData::instance()) {
        for (const LocalizationManager::Locale& locale : data->supportedLocales) {
            if (locale.combined != current) {
                return locale;
            }
        }
    }
    return std::nullopt;
}

/// Asks one of the two-button questions, by its variant's name, as its caller does: the language list names the
/// language picked before it asks about switching.
void AskConfirmation(const std::string& variant) {
    const std::optional<ConfirmationPopupVariant> parsed = TryParseEnum<ConfirmationPopupVariant>(variant, true);
    if (!parsed) {
        throw std::runtime_error("There is no question '" + variant + "'.");
    }
    if (*parsed == ConfirmationPopupVariant::LanguageSelection) {
        ConfirmationPopup::requestedLocale = AnotherLanguage();
        if (!ConfirmationPopup::requestedLocale) {
            throw std::runtime_error("There is no other language to switch to.");
        }
    }
    ConfirmationPopup::variant = *parsed;
    Screens()->PushPopup(UIScreens::CONFIRMATION_POPUP);
}

const Teach PUSH_POPUP(Deed{"push-popup", &PushPopup});
const Teach PUSH_SCREEN(Deed{"push-screen", &PushScreen});
const Teach QUEUE_POPUP(Deed{"queue-popup", &QueuePopup});
const Teach CLOSE_POPUPS(Deed{"close-popups", &ClosePopups});
const Teach OPEN_MS(Probe{"open-ms", &OpenMilliseconds});
const Teach CONFIRMATION(Deed{"confirmation", &AskConfirmation});

}  // namespace
}  // namespace zemlin::drive

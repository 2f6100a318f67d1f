#include "ui/Navigation.h"

#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

namespace {

/// Does nothing while no controller is loaded, as before the interface comes up and after it is gone.
template <typename Call>
void WithController(Call call) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        call(*screens);
    }
}

}  // namespace

bool Navigation::IsInstanced() {
    return UIScreenController::IsInstanced();
}

void Navigation::PushScreen(std::string_view screenName) {
    WithController([&](UIScreenController& screens) { screens.PushScreen(screenName); });
}

void Navigation::SwitchScreen(std::string_view screenName) {
    WithController([&](UIScreenController& screens) { screens.SwitchScreen(screenName); });
}

void Navigation::BackToPreviousScreen() {
    WithController([&](UIScreenController& screens) { screens.BackToPreviousScreen(); });
}

std::optional<std::string> Navigation::GetTopScreenName() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens ? screens->GetTopScreenName() : std::nullopt;
}

bool Navigation::IsScreenOnTop(std::string_view screenName) {
    return GetTopScreenName() == screenName;
}

bool Navigation::IsIngameScreenOnTop() {
    return IsScreenOnTop(UIScreens::INGAME_SCREEN);
}

void Navigation::QueuePopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.QueuePopup(popupName); });
}

void Navigation::PushPopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.PushPopup(popupName); });
}

void Navigation::ClosePopup() {
    WithController([&](UIScreenController& screens) { screens.ClosePopup(); });
}

void Navigation::RemovePopup(std::string_view popupName) {
    WithController([&](UIScreenController& screens) { screens.RemovePopup(popupName); });
}

void Navigation::CloseActivePopups(std::string_view popupToStopAt) {
    WithController([&](UIScreenController& screens) { screens.CloseActivePopups(popupToStopAt); });
}

void Navigation::CloseAllPopups() {
    WithController([&](UIScreenController& screens) { screens.CloseAllPopups(); });
}

void Navigation::PushCelebrationPopup() {
    WithController([&](UIScreenController& screens) { screens.PushCelebrationPopup(); });
}

bool Navigation::IsShowingPopup() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->isShowingPopup();
}

std::string Navigation::GetCurrentPopupName() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens ? screens->GetCurrentPopupName() : std::string();
}

bool Navigation::IsPopupInQueue(std::string_view popupName) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->IsPopupInQueue(popupName);
}

void Navigation::QueueSlideIn(const SlideIn& slideIn) {
    WithController([&](UIScreenController& screens) { screens.QueueSlideIn(slideIn); });
}

void Navigation::QueueErrorMessageSlidein(const std::string& message) {
    WithController([&](UIScreenController& screens) { screens.QueueErrorMessageSlidein(message); });
}

}  // namespace zemlin

#include "ui/Navigation.h"

#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

bool Navigation::IsInstanced() {
    return UIScreenController::IsInstanced();
}

void Navigation::PushScreen(std::string_view screenName) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushScreen(screenName);
    }
}

void Navigation::SwitchScreen(std::string_view screenName) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->SwitchScreen(screenName);
    }
}

void Navigation::BackToPreviousScreen() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->BackToPreviousScreen();
    }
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
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->QueuePopup(popupName);
    }
}

void Navigation::PushPopup(std::string_view popupName) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushPopup(popupName);
    }
}

void Navigation::ClosePopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->ClosePopup();
    }
}

void Navigation::RemovePopup(std::string_view popupName) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->RemovePopup(popupName);
    }
}

void Navigation::CloseActivePopups(std::string_view popupToStopAt) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->CloseActivePopups(popupToStopAt);
    }
}

void Navigation::CloseAllPopups() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->CloseAllPopups();
    }
}

void Navigation::PushCelebrationPopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushCelebrationPopup();
    }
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
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->QueueSlideIn(slideIn);
    }
}

void Navigation::QueueErrorMessageSlidein(const std::string& message) {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->QueueErrorMessageSlidein(message);
    }
}

}  // namespace zemlin

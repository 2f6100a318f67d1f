/*
 * Turns a button's trigger into one navigation call chosen by screenChangeType. Send takes the
 * name from the screen or the popup field, reports it for page counting and marks certain taps for
 * the run's input. Only then does it check that it can navigate, and switch on the type.
 */
#include "ui/buttons/UIButtonChangeScreen.h"

#include <algorithm>

#include "analytics/abtests/ABTestManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "run/input/InputManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(UIButtonChangeScreen);

void UIButtonChangeScreen::Describe(TypeBuilder<UIButtonChangeScreen>& type) {
    type.Base<UIBasicButton>()
        .Field("screenChangeType", &UIButtonChangeScreen::screenChangeType)
        .Field("_screenName", &UIButtonChangeScreen::_screenName)
        .Field("_popupName", &UIButtonChangeScreen::_popupName);
}

UIButtonChangeScreen::UIButtonChangeScreen() : _popups(UIScreens::POPUPS()), _screens(UIScreens::SCREENS()) {}

std::string UIButtonChangeScreen::GetScreenOrPopupName() const {
    if (ShowScreens()) {
        return _screenName;
    }
    if (ShowPopups()) {
        return _popupName;
    }
    // Going back and closing a popup need no name.
    return {};
}

bool UIButtonChangeScreen::ShowScreens() const {
    return screenChangeType == ScreenChangeType::PushScreen || screenChangeType == ScreenChangeType::SwitchScreen;
}

bool UIButtonChangeScreen::ShowPopups() const {
    return screenChangeType == ScreenChangeType::QueuePopup || screenChangeType == ScreenChangeType::PushPopup;
}

// The constructor keeps the order UIScreens gives; this reads both lists again and sorts them by
// name.
void UIButtonChangeScreen::UpdateAndSortLists() {
    _screens = UIScreens::SCREENS();
    _popups = UIScreens::POPUPS();
    std::ranges::sort(_screens);
    std::ranges::sort(_popups);
}

void UIButtonChangeScreen::Send() {
    const std::string name = GetScreenOrPopupName();
    // Comes before the checks below, so the call is made even when the button then does not
    // navigate, with an empty name for back and close.
    ABTestManager::CountPages(name);

    // A tap that returns to the run from the consumables popup marks the input just as a tap on
    // pause does.
    const bool resumesOverConsumables =
        name == UIScreens::INGAME_SCREEN && Navigation::GetCurrentPopupName() == UIScreens::CONSUMABLES_POPUP;
    if (name == UIScreens::PAUSE_SCREEN || resumesOverConsumables) {
        if (const Ref<InputManager> input = InputManager::Instance()) {
            input->WasButtonClicked = true;
        }
    }

    if (!Enabled() || !Owner().IsActive() || !Navigation::IsInstanced()) {
        return;
    }
    // Logs the button but goes on: the switch still passes the empty name to Navigation.
    if (name.empty() && (ShowScreens() || screenChangeType == ScreenChangeType::QueuePopup)) {
        QuexDebug::LogError(Owner().Name() + " tried to send an empty Change Screen message", this);
    }

    switch (screenChangeType) {
        case ScreenChangeType::PushScreen:
            Navigation::PushScreen(name);
            break;
        case ScreenChangeType::SwitchScreen:
            Navigation::SwitchScreen(name);
            break;
        case ScreenChangeType::BackToPrevious:
            Navigation::BackToPreviousScreen();
            break;
        case ScreenChangeType::QueuePopup:
            Navigation::QueuePopup(name);
            break;
        case ScreenChangeType::ClosePopup:
            Navigation::ClosePopup();
            break;
        case ScreenChangeType::PushPopup:
            Navigation::PushPopup(name);
            break;
    }
}

}  // namespace zemlin

#pragma once

#include <string>
#include <vector>

#include "ui/buttons/UIBasicButton.h"

namespace zemlin {

/// The menus' navigation button: pushes or switches a screen, goes back, or queues, pushes or closes a popup.
class UIButtonChangeScreen : public UIBasicButton {
public:
    static void Describe(TypeBuilder<UIButtonChangeScreen>& type);

    ENGINE_NESTED_ENUM(ScreenChangeType, PushScreen = 0, SwitchScreen = 1, BackToPrevious = 2, QueuePopup = 3,
                       ClosePopup = 4, PushPopup = 5);

    UIButtonChangeScreen();

    void Send() override;

    /// The screen for a push or switch, the popup for a queue or push, and empty otherwise.
    std::string GetScreenOrPopupName() const;
    bool ShowScreens() const;
    bool ShowPopups() const;
    /// Takes the names of every screen and popup again, each list in alphabetical order.
    void UpdateAndSortLists();

    const std::string& PopupName() const { return _popupName; }
    void SetPopupName(std::string name) { _popupName = std::move(name); }

    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string _screenName;

private:
    std::string _popupName;
    std::vector<std::string> _popups;
    std::vector<std::string> _screens;
};

}  // namespace zemlin

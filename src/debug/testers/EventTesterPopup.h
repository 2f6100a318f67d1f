#pragma once

#include <string>
#include <vector>

#include "ui/popups/UIPopup.h"

namespace zemlin {

class SelectPopupButton;

/// "EventTesterPopup": picks a limited-time event, its character, board, word category and hours, and runs it in
/// place of the server's. Enabling switches the events over to the tester's description; disabling gives them back
/// to the settings and keeps the description.
class EventTesterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<EventTesterPopup>& type);

    void Init() override;

    /// Each event type, followed by the weekday on which it runs.
    static std::vector<std::string> GetEventTypes();

    void EventTypeSelected();
    void CharSelected();
    void BoardSelected();
    void EventCategorySelected();
    void NewTimeLimitSelected();

    void EnableEvent();
    void DisableEvent();
    void UpdateEvent();

    const std::string& eventType() const { return _eventType; }

private:
    void Choose(std::string& choice, std::string value);
    /// While the tester runs, a changed choice needs the update button.
    void CheckDirty(const std::string& oldText, const std::string& newText);
    void ApplyAndClose();

    Ref<SelectPopupButton> _eventTypePopupButton;
    Ref<SelectPopupButton> _charPopupButton;
    Ref<SelectPopupButton> _boardPopupButton;
    Ref<SelectPopupButton> _hoursLeftPopupButton;
    Ref<SelectPopupButton> _eventCategoryPopupButton;
    Ref<SceneObject> boardTypeButton;
    Ref<SceneObject> characterTypeButton;
    Ref<SceneObject> _eventCategoryButton;
    Ref<SceneObject> enableButton;
    Ref<SceneObject> disableButton;
    Ref<SceneObject> _updateButton;
    std::string _hoursLeft;
    std::string _charType;
    std::string _boardType;
    std::string _eventType;
    std::string _eventCategory;
};

}  // namespace zemlin

#pragma once

#include <string>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IEventManager;

/// A marker on the events button, until the popup of the event that runs now has been seen. Seeing the popup of one
/// kind of event again keeps the marker away for 5 days; another kind shows it at once. The seen kind and time are in
/// the cloud record, so they follow the player's account.
class EventButtonBreadcrumb : public Component {
public:
    static void Describe(TypeBuilder<EventButtonBreadcrumb>& type);

    static constexpr double DAYS_BETWEEN_REMINDERS = 5;

    void CheckForUnseenEventPopup();
    void PopupWasShown(const std::string& popupName);
    void ShowBreadcrumb();
    void HideBreadcrumb();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<SceneObject> _breadcrumb;
    Shared<IEventManager> _activeEventManager;
};

}  // namespace zemlin

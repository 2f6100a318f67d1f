/*
 * Switches the marker object on and off as events start, change and finish.
 * CheckForUnseenEventPopup picks the active event manager, keeps it, and compares its kind and the
 * time passed with what UserSave holds. PopupWasShown writes those two values for the kept
 * manager, so the next check finds them and leaves the marker off.
 */
#include "ui/menus/breadcrumbs/EventButtonBreadcrumb.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "save/facades/UserSave.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

ENGINE_REGISTER(EventButtonBreadcrumb);

namespace {

constexpr const char* EVENT_POPUPS[] = {"EventsPopup", "CharacterNameEventPopup"};

}  // namespace

void EventButtonBreadcrumb::Describe(TypeBuilder<EventButtonBreadcrumb>& type) {
    type.Base<Component>().Field("_breadcrumb", &EventButtonBreadcrumb::_breadcrumb);
}

void EventButtonBreadcrumb::WhenEnabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &EventButtonBreadcrumb::CheckForUnseenEventPopup);
    ZTEventsManagerController::OnZTEventChangedHandler.Add(this, &EventButtonBreadcrumb::CheckForUnseenEventPopup);
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &EventButtonBreadcrumb::HideBreadcrumb);
    UIScreenEvents::OnPopupShown.Add(this, &EventButtonBreadcrumb::PopupWasShown);
    // Catches up on events that started or ended while the handlers were not hooked.
    CheckForUnseenEventPopup();
}

void EventButtonBreadcrumb::WhenDisabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &EventButtonBreadcrumb::CheckForUnseenEventPopup);
    ZTEventsManagerController::OnZTEventChangedHandler.Remove(this, &EventButtonBreadcrumb::CheckForUnseenEventPopup);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &EventButtonBreadcrumb::HideBreadcrumb);
    UIScreenEvents::OnPopupShown.Remove(this, &EventButtonBreadcrumb::PopupWasShown);
}

void EventButtonBreadcrumb::CheckForUnseenEventPopup() {
    // Hiding first lets both early returns below leave the marker off.
    HideBreadcrumb();
    _activeEventManager = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!_activeEventManager || !_activeEventManager->IsEventActive()) {
        return;
    }
    const bool sameKind = _activeEventManager->GetEventType() == UserSave::lastEventTypeShown();
    const double daysSince = (CDateTime::UtcNow() - UserSave::lastEventShownTimestamp()).InDays();
    // The cast drops the fraction: 4.9 days become 4, which is below 5, so the marker stays off;
    // from exactly 5 days it shows. A different kind of event skips the time test.
    if (sameKind && static_cast<long long>(daysSince) < DAYS_BETWEEN_REMINDERS) {
        return;  // Counted in whole days.
    }
    ShowBreadcrumb();
}

void EventButtonBreadcrumb::PopupWasShown(const std::string& popupName) {
    if (popupName != EVENT_POPUPS[0] && popupName != EVENT_POPUPS[1]) {
        return;
    }
    HideBreadcrumb();
    // Empty when the last check found no manager; then there is no kind to record, and the saved
    // pair stays as it was.
    if (_activeEventManager) {
        UserSave::SetLastEventTypeShown(_activeEventManager->GetEventType());
        UserSave::SetLastEventShownTimestamp(CDateTime::UtcNow());
    }
}

void EventButtonBreadcrumb::ShowBreadcrumb() {
    if (_breadcrumb) {
        _breadcrumb->SetActive(true);
    }
}

void EventButtonBreadcrumb::HideBreadcrumb() {
    if (_breadcrumb) {
        _breadcrumb->SetActive(false);
    }
}

}  // namespace zemlin

/*
 * Reminds the player of the last successful sync and routes each button by the state of the cloud
 * save at the click. Show fills in the date and records that the reminder was shown. Fixing queues
 * the popup that suits the state and then closes this one; disabling first pushes a confirmation,
 * whose callback DisableAsOptedOut does the switching off. All three buttons end in Report, which
 * sends the button's name with the current state.
 */
#include "ui/popups/cloudsave/CloudSaveReminderPopup.h"

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "cloud/CloudSaveDecorator.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/UserSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveReminderPopup);

namespace {

constexpr char SOURCE[] = "FromReminderPopup";

/// The state's name, or in an error the error's.
std::string StateName() {
    const CloudSaveState state = CloudSave::state();
    return state == CloudSaveState::Error ? std::string(EnumName(CloudSave::errorState()))
                                          : std::string(EnumName(state));
}

void QueuePopup(std::string_view name) {
    Navigation::QueuePopup(name);
}

// Runs as a callback of the confirmation popup, when the reminder isn't the popup in front, so the
// closing goes by the reminder's name. Being a free function, it holds no reference to the
// reminder.
void DisableAsOptedOut() {
    CloudSave::Disable(true);
    Navigation::CloseActivePopups(UIScreens::CLOUDSAVE_REMINDER_POPUP);
    Flurry::LogEventWithSeveralParameters("CloudSave Disconnected", {{"Source", SOURCE}, {SOURCE, ""}});
}

}  // namespace

void CloudSaveReminderPopup::Describe(TypeBuilder<CloudSaveReminderPopup>& type) {
    type.Base<UIPopup>()
        .Field("_headline", &CloudSaveReminderPopup::_headline)
        .Field("_subline", &CloudSaveReminderPopup::_subline)
        .Field("_messageLabel", &CloudSaveReminderPopup::_messageLabel)
        .Field("_disableLabel", &CloudSaveReminderPopup::_disableLabel)
        .Field("_fixLabel", &CloudSaveReminderPopup::_fixLabel)
        .Field("_skyline", &CloudSaveReminderPopup::_skyline)
        .Field("_background", &CloudSaveReminderPopup::_background)
        .Handler("FixClicked", &CloudSaveReminderPopup::FixClicked)
        .Handler("DisableClicked", &CloudSaveReminderPopup::DisableClicked)
        .Handler("CloseClicked", &CloudSaveReminderPopup::CloseClicked);
}

// Sets what stays the same for every showing; the message label gets its colours here but its text
// in Show, because the sync time changes.
void CloudSaveReminderPopup::Init() {
    Paint(_headline, &ColorData::midnight);
    Paint(_subline, &ColorData::peacock);
    Paint(_messageLabel, &ColorData::mahogany, &ColorData::glow);
    Paint(_disableLabel, &ColorData::white, &ColorData::shadow);
    Paint(_fixLabel, &ColorData::white, &ColorData::shadow);
    Paint(_background, &ColorData::sand);
    Paint(_skyline, &ColorData::desert);
    SetText(_headline, Strings::Get("CLOUDSAVE_REMINDER_HEADER"));
    SetText(_subline, Strings::Get("CLOUDSAVE_REMINDER_SUBTITLE"));
    SetText(_disableLabel, Strings::Get("CLOUDSAVE_REMINDER_BUTTON_DISABLE"));
    SetText(_fixLabel, Strings::Get("CLOUDSAVE_REMINDER_BUTTON_FIX"));
}

void CloudSaveReminderPopup::Show() {
    SetText(_messageLabel, Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_REMINDER_LASTSYNCED"),
                                  CloudSaveDecorator::FormatDateTime(UserSave::latestSuccessfulCloudSaveSyncTime())));
    // Stamped on showing, not on a click, so the reminder counts as shown whichever button the
    // player uses. The time is in UTC.
    UserSave::SetLastCloudSaveReminderShownTime(CDateTime::UtcNow());
}

// The state is read at the click, as it may have changed since the reminder appeared. A reminder
// opened during an error can therefore lead to the conflict popups if a conflict has arisen
// meanwhile.
void CloudSaveReminderPopup::FixClicked() {
    switch (CloudSave::state()) {
        case CloudSaveState::Inactive:
        case CloudSaveState::Active:
        case CloudSaveState::Error:
            // Queued rather than pushed, because the reminder is still open at this point and is
            // closed below.
            QueuePopup(UIScreens::CLOUDSAVE_STATUS_POPUP);
            Flurry::LogEventWithSeveralParameters("CloudSave Status Popup",
                                                  {{"Source", SOURCE}, {SOURCE, StateName()}});
            break;
        case CloudSaveState::Conflict:
            // The promotion popup speaks for the cloud copy, so it is chosen when the cloud's is
            // recommended; any other recommendation leads to the comparison.
            QueuePopup(CloudSave::conflictRecommendation() == CloudSaveRecommendation::Theirs
                           ? UIScreens::CLOUDSAVE_PROMOTION_POPUP
                           : UIScreens::CLOUDSAVE_COMPARISON_POPUP);
            break;
        // With the cloud save switched off by choice there is nothing to fix: no popup is queued,
        // and the reminder still closes and reports the click.
        case CloudSaveState::OptedOut:
            break;
    }
    Navigation::ClosePopup();
    Report("Fix");
}

// The reminder stays open beneath the question until a callback closes it. "Disconnect" is
// reported at the click, before the player has answered, so it counts requests; the "CloudSave
// Disconnected" event in DisableAsOptedOut counts those carried out.
void CloudSaveReminderPopup::DisableClicked() {
    CloudSaveConfirmationPopupPayload::PreparePayload(CloudSaveConfirmationPopupPayload::ConfirmationState::Disconnect,
                                                      &Navigation::ClosePopup, &DisableAsOptedOut);
    Navigation::PushPopup(UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);
    Report("Disconnect");
}

void CloudSaveReminderPopup::CloseClicked() {
    ClosePopup();
    Report("Close");
}

// Static and free of the popup's members, so it can be called after the popup has been closed, as
// Fix and Close do. In an error the "State" parameter carries the name of the specific error,
// through StateName, so the reports tell one error from another.
void CloudSaveReminderPopup::Report(const std::string& button) {
    Flurry::LogEventWithSeveralParameters("CloudSave Reminder Popup",
                                          {{"ButtonClicked", button}, {"State", StateName()}});
}

}  // namespace zemlin

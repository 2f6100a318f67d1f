/*
 * Runs two popups: one reports whether the cloud save is fine, in error or in conflict and offers
 * the action that mends it, the other offers to switch a disabled cloud save on. In the first,
 * SetupStatus turns CloudSave::state() into _screenStatus, texts and a row of LOOKS, and
 * ButtonClicked later acts on that stored status. Both sign-ins are static coroutines that lock
 * the controls, wait for CloudSave::LoginRoutine and then restore the controls if the popup still
 * exists. In both classes _authRoutineRunning spans that wait: it turns away a second sign-in and
 * makes ClosePopup do nothing.
 */
#include "ui/popups/cloudsave/CloudSaveStatusPopup.h"

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "cloud/CloudSaveDecorator.h"
#include "data/globals/Globals.h"
#include "data/links/LinkForPlayer.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/account/Auth.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/popups/cloudsave/CloudSaveConfirmationPopup.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveStatusPopup);
ENGINE_REGISTER(CloudSaveDisabledStatusPopup);

// One row of LOOKS, put on the widgets by ApplyLook. The colours name entries of ColorData that
// are handed on to Paint, so the table can be a compile-time constant.
struct CloudSaveStatusPopup::Look {
    PaletteEntry background;
    PaletteEntry skyline;
    PaletteEntry statusText;
    PaletteEntry statusOutline;
    bool raysAndBanner;
    const char* statusSprite;
};

namespace {

using Status = CloudSaveStatusPopup::Status;

/// In the order of `Status`.
constexpr CloudSaveStatusPopup::Look LOOKS[] = {
    {&ColorData::spring, &ColorData::christi, &ColorData::verdun, &ColorData::mint, true, "ic_check"},
    {&ColorData::sand, &ColorData::desert, &ColorData::mahogany, &ColorData::glow, false, "ic_indicator_error"},
    {&ColorData::peach, &ColorData::safran, &ColorData::mahogany, &ColorData::pink, false, "ic_indicator_conflict"},
};

// Holds string keys rather than texts; SetupStatus looks them up through Strings::Get when it
// shows an error.
struct ErrorTexts {
    CloudSaveErrorState state;
    const char* info;
    const char* button;
};

// The first row doubles as the fallback of TextsOf, so reordering the rows changes what an
// unlisted error state shows.
constexpr ErrorTexts ERROR_TEXTS[] = {
    {CloudSaveErrorState::Offline, "CLOUDSAVE_STATUS_OFFLINE_INFO", "CLOUDSAVE_STATUS_OFFLINE_BUTTON"},
    {CloudSaveErrorState::Unauthenticated, "CLOUDSAVE_STATUS_AUTHENTICATE_INFO",
     "CLOUDSAVE_STATUS_AUTHENTICATE_BUTTON"},
    {CloudSaveErrorState::GameOutdated, "CLOUDSAVE_STATUS_OUTDATED_INFO", "CLOUDSAVE_STATUS_OUTDATED_BUTTON"},
};

const ErrorTexts& TextsOf(CloudSaveErrorState state) {
    for (const ErrorTexts& texts : ERROR_TEXTS) {
        if (texts.state == state) {
            return texts;
        }
    }
    // An error state without a row of its own gets the Offline texts, so the caller needs no check
    // for a missing entry.
    return ERROR_TEXTS[0];
}

/// A login's end: a banner tells the player when it brought the cloud save to life or to a conflict.
void AnnounceLoginOutcome() {
    const CloudSaveState state = CloudSave::state();
    // Other states queue nothing here; both sign-in routines call AnnounceFailureIfUnchanged after
    // the login to deal with them.
    if (state == CloudSaveState::Active || state == CloudSaveState::Conflict) {
        QueueCloudSaveSlideIn(state);
    }
}

// False for an unset overlay as well, which lets SetupStatus call through the reference right
// after this check.
bool ButtonActive(const Ref<UIButtonOverlayOff>& overlay) {
    return overlay && overlay->Owner().IsActive();
}

}  // namespace

// The status popup.

void CloudSaveStatusPopup::Describe(TypeBuilder<CloudSaveStatusPopup>& type) {
    // Fields and click handlers are registered by string. Renaming a member alone still compiles
    // while its string keeps the old name, so the two have to be changed together.
    type.Base<UIPopup>()
        .Field("_headline", &CloudSaveStatusPopup::_headline)
        .Field("_subline", &CloudSaveStatusPopup::_subline)
        .Field("_bannerTopLabel", &CloudSaveStatusPopup::_bannerTopLabel)
        .Field("_bannerBottomLabel", &CloudSaveStatusPopup::_bannerBottomLabel)
        .Field("_disconnectLabel", &CloudSaveStatusPopup::_disconnectLabel)
        .Field("_statusLabel", &CloudSaveStatusPopup::_statusLabel)
        .Field("_buttonLabel", &CloudSaveStatusPopup::_buttonLabel)
        .Field("_banner", &CloudSaveStatusPopup::_banner)
        .Field("_statusSprite", &CloudSaveStatusPopup::_statusSprite)
        .Field("_background", &CloudSaveStatusPopup::_background)
        .Field("_spinner", &CloudSaveStatusPopup::_spinner)
        .Field("_skyline", &CloudSaveStatusPopup::_skyline)
        .Field("_rays", &CloudSaveStatusPopup::_rays)
        .Field("_button", &CloudSaveStatusPopup::_button)
        .Field("_closeButton", &CloudSaveStatusPopup::_closeButton)
        .Field("_buttonOverlay", &CloudSaveStatusPopup::_buttonOverlay)
        .Handler("ButtonClicked", &CloudSaveStatusPopup::ButtonClicked)
        .Handler("DisconnectClicked", &CloudSaveStatusPopup::DisconnectClicked);
}

// Sets what stays the same in all statuses. The status label's colours and the button's text
// depend on the state and are left to SetupStatus and ApplyLook.
void CloudSaveStatusPopup::Init() {
    Paint(_headline, &ColorData::midnight);
    Paint(_subline, &ColorData::peacock);
    Paint(_disconnectLabel, &ColorData::tuna);
    Paint(_banner, &ColorData::grass);
    Paint(_bannerTopLabel, &ColorData::sun);
    Paint(_bannerBottomLabel, &ColorData::glow);
    Paint(_buttonLabel, &ColorData::white, &ColorData::shadow);
    SetText(_headline, Strings::Get("CLOUDSAVE_STATUS_HEADER"));
    SetText(_bannerTopLabel, Strings::Get("CLOUDSAVE_STATUS_SAVED_LABELTITLE"));
    SetText(_disconnectLabel, "[u]" + Strings::Get("CLOUDSAVE_STATUS_DISCONNECT"));
}

void CloudSaveStatusPopup::Show() {
    SetupStatus();
    SetText(_subline, Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_USERNAME"), CloudSave::userName()));
}

// The state may have changed while another popup had the focus, for example the comparison popup
// that ButtonClicked opens for a conflict, so the status is worked out again.
void CloudSaveStatusPopup::GainFocus() {
    StartRoutine(SetupStatusNextFrame());
}

Routine CloudSaveStatusPopup::SetupStatusNextFrame() {
    // The cloud save state is read after this wait, not at the moment the focus returns.
    co_await NextFrame();
    SetupStatus();
}

void CloudSaveStatusPopup::SetupStatus() {
    // The button label stands in for all the widgets: without it there is nothing to fill. The
    // check matters because this also runs from coroutines, a frame or a whole login after they
    // were started.
    if (!_buttonLabel) {
        return;
    }
    // From here to the disconnect link, the changes of BeginSignIn are undone. EndSignIn relies on
    // this and restores just the flag and the top bar itself.
    SetShown(_buttonLabel, true);
    SetShown(_spinner, false);
    if (ButtonActive(_buttonOverlay)) {
        _buttonOverlay->GoToNormalState();
    }
    SetShown(_closeButton, true);
    SetShown(_disconnectLabel, true);

    switch (CloudSave::state()) {
        case CloudSaveState::Error: {
            _screenStatus = Status::Error;
            // The error state is a second value beside the state and picks the pair of texts; the
            // look is the same for all errors.
            const ErrorTexts& texts = TextsOf(CloudSave::errorState());
            SetText(_statusLabel, Strings::Get(texts.info));
            SetText(_buttonLabel, Strings::Get(texts.button));
            break;
        }
        case CloudSaveState::Conflict:
            _screenStatus = Status::Conflict;
            SetText(_statusLabel, Strings::Get("CLOUDSAVE_STATUS_CONFLICT_INFO"));
            SetText(_buttonLabel, Strings::Get("CLOUDSAVE_STATUS_CONFLICT_BUTTON"));
            break;
        // Whatever is neither an error nor a conflict is shown as saved. The button's text is not
        // set, because the button is hidden in this status.
        default:
            _screenStatus = Status::Ok;
            SetText(_statusLabel, Strings::Get("CLOUDSAVE_STATUS_SAVED_INFO"));
            break;
    }
    // The status's number is the row: Conflict is 2 and takes the third row, with
    // "ic_indicator_conflict". A new Status value needs a row at its own index, or this reads past
    // the table.
    ApplyLook(LOOKS[static_cast<int>(_screenStatus)]);
    SetShown(_button, _screenStatus != Status::Ok);
    SetText(_bannerBottomLabel, CloudSaveDecorator::FormatDateTime(UserSave::latestSuccessfulCloudSaveSyncTime()));
}

void CloudSaveStatusPopup::ApplyLook(const Look& look) {
    Paint(_background, look.background);
    Paint(_skyline, look.skyline);
    Paint(_statusLabel, look.statusText, look.statusOutline);
    SetShown(_rays, look.raysAndBanner);
    SetShown(_banner, look.raysAndBanner);
    if (_statusSprite) {
        // The sprite's name has to be set before its natural size is taken; in the other order the
        // icon would get the size of the one shown before.
        _statusSprite->SetSpriteName(look.statusSprite);
        _statusSprite->UseNaturalSize();
    }
}

// Combines the stored status with a fresh read of the error state. A conflict gives the name of
// Status::Conflict; an error that is now Offline gives the name of that error state instead of
// Status::Error.
std::string CloudSaveStatusPopup::StatusName() const {
    return _screenStatus == Status::Error ? std::string(EnumName(CloudSave::errorState()))
                                          : std::string(EnumName(_screenStatus));
}

void CloudSaveStatusPopup::ButtonClicked() {
    // Logged before acting, since a sign-in can change the error state from which the name is
    // taken.
    Flurry::LogEventWithAParameter("CloudSave Status Popup", "ButtonClicked", StatusName());
    switch (_screenStatus) {
        case Status::Conflict:
            Navigation::PushPopup(UIScreens::CLOUDSAVE_COMPARISON_POPUP);
            break;
        case Status::Error:
            // An outdated game is sent to the store page, as signing in again would not update it.
            // The remaining error states, Offline among them, try a sign-in.
            if (CloudSave::errorState() == CloudSaveErrorState::GameOutdated) {
                OpenLinkForPlayer(Globals::AppStoreURL());
            } else {
                // The routine gets a Ref instead of using this, because the popup can be destroyed
                // while the login is still running.
                CoroutineUtil::StartCoroutine(SignInRoutine(Ref<CloudSaveStatusPopup>(this)));
            }
            break;
        // The button is hidden in this status, so there is nothing to do.
        case Status::Ok:
            break;
    }
}

Routine CloudSaveStatusPopup::SignInRoutine(Ref<CloudSaveStatusPopup> popup) {
    // The flag is tested before BeginSignIn sets it, so a second click during a login ends here
    // and changes nothing.
    if (!popup || popup->_authRoutineRunning) {
        co_return;
    }
    popup->BeginSignIn();
    // This branch waits for nothing: the other popup is pushed and the controls come back at once
    // through EndSignIn. GainFocus refreshes the status later.
    if (NeedsGameServicePopup()) {
        Navigation::PushPopup(UIScreens::CONNECT_GAMECENTER_POPUP);
    } else {
        // Taken before the wait, because afterwards CloudSave::state() already holds the login's
        // result and there would be no earlier state to hold it against.
        const CloudSaveState before = CloudSave::state();
        co_await CloudSave::LoginRoutine(&AnnounceLoginOutcome, false);
        AnnounceFailureIfUnchanged(before);
    }
    // The popup may have gone meanwhile, with an application refresh.
    if (popup) {
        popup->EndSignIn();
    } else {
        // The top bar is not part of the popup, so it has to come back even if the popup is gone;
        // otherwise it would stay hidden.
        ShowTopBar(true);
    }
}

// Locks the popup for the login: the flag blocks closing, and the spinner takes the place of the
// button's label. Whatever is hidden here must be shown again by SetupStatus or EndSignIn.
void CloudSaveStatusPopup::BeginSignIn() {
    _authRoutineRunning = true;
    ShowTopBar(false);
    SetShown(_buttonLabel, false);
    SetShown(_spinner, true);
    SetButtonAvailable(_buttonOverlay, false);
    SetShown(_closeButton, false);
    SetShown(_disconnectLabel, false);
}

void CloudSaveStatusPopup::EndSignIn() {
    // Reads the state anew, so a login that ended an error shows the saved look straight away.
    SetupStatus();
    _authRoutineRunning = false;
    ShowTopBar(true);
}

void CloudSaveStatusPopup::DisconnectClicked() {
    // The payload is prepared before the push, since PushPopup itself is given just the popup's
    // name. The first callback merely closes a popup; the second one carries out the disconnect.
    CloudSaveConfirmationPopupPayload::PreparePayload(
        CloudSaveConfirmationPopupPayload::ConfirmationState::Disconnect, &Navigation::ClosePopup,
        Unowned([status = StatusName()] {
            // The status was copied into the callback when the link was clicked. Asking for it
            // after Disable could give the name of a different state.
            const Flurry::Parameters parameters{{"Source", "FromStatusPopup"}, {"FromStatusPopup", status}};
            CloudSave::Disable(true);
            Flurry::LogEventWithSeveralParameters("CloudSave Disconnected", parameters);
            Navigation::CloseActivePopups(UIScreens::CLOUDSAVE_STATUS_POPUP);
        }));
    Navigation::PushPopup(UIScreens::CLOUDSAVE_CONFIRMATION_POPUP);
}

void CloudSaveStatusPopup::BackButtonPressed() {
    ClosePopup();
}

void CloudSaveStatusPopup::ClosePopup() {
    // A close during a sign-in is dropped, not postponed; the player has to ask again once the
    // login has ended. The back button comes through here too.
    if (!_authRoutineRunning) {
        UIPopup::ClosePopup();
    }
}

// The popup while the cloud save is off.

void CloudSaveDisabledStatusPopup::Describe(TypeBuilder<CloudSaveDisabledStatusPopup>& type) {
    type.Base<UIPopup>()
        .Field("_headline", &CloudSaveDisabledStatusPopup::_headline)
        .Field("_message1", &CloudSaveDisabledStatusPopup::_message1)
        .Field("_message2", &CloudSaveDisabledStatusPopup::_message2)
        .Field("_buttonLabel", &CloudSaveDisabledStatusPopup::_buttonLabel)
        .Field("_background", &CloudSaveDisabledStatusPopup::_background)
        .Field("_spinner", &CloudSaveDisabledStatusPopup::_spinner)
        .Field("_glow", &CloudSaveDisabledStatusPopup::_glow)
        .Field("_skyline", &CloudSaveDisabledStatusPopup::_skyline)
        .Field("_horizontalLayout", &CloudSaveDisabledStatusPopup::_horizontalLayout)
        .Field("_verticalLayout", &CloudSaveDisabledStatusPopup::_verticalLayout)
        .Field("_buttonOverlay", &CloudSaveDisabledStatusPopup::_buttonOverlay)
        .Field("_closeButton", &CloudSaveDisabledStatusPopup::_closeButton)
        .Handler("ButtonClicked", &CloudSaveDisabledStatusPopup::ButtonClicked);
}

// The texts do not depend on the cloud save's state, so they are all set once here, and Show has
// just the controls to reset.
void CloudSaveDisabledStatusPopup::Init() {
    constexpr float BACKGROUND_ALPHA = 0.7f;
    constexpr float SKYLINE_ALPHA = 0.5f;
    Paint(_headline, &ColorData::midnight);
    Paint(_message1, &ColorData::peacock);
    Paint(_message2, &ColorData::peacock);
    Paint(_background, &ColorData::sky, BACKGROUND_ALPHA);
    Paint(_skyline, &ColorData::push, SKYLINE_ALPHA);
    Paint(_buttonLabel, &ColorData::white, &ColorData::shadow);
    Paint(_glow, &ColorData::sun);
    SetText(_headline, Strings::Get("CLOUDSAVE_STATUS_DISABLED_TITLE"));
    SetText(_message1, "+ " + Strings::Get("CLOUDSAVE_STATUS_DISABLED_INFO1"));
    SetText(_message2, "+ " + Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_STATUS_DISABLED_INFO2"),
                                     Info::OnlineSettings::GetCurrentPlatformPretty()));
    SetText(_buttonLabel, Strings::Get("CLOUDSAVE_STATUS_DISABLED_BUTTON"));
    // The layouts are aligned after the texts are set, so that they work with the final content.
    Align(_verticalLayout);
    Align(_horizontalLayout);
    SetShown(_spinner, false);
}

void CloudSaveDisabledStatusPopup::Show() {
    ResetControls();
}

// Undoes what SwitchOnRoutine does to the controls. Both Show and the end of that routine call it.
void CloudSaveDisabledStatusPopup::ResetControls() {
    if (!_buttonLabel) {
        return;
    }
    SetShown(_buttonLabel, true);
    SetShown(_spinner, false);
    SetButtonAvailable(_buttonOverlay, true);
    SetShown(_closeButton, true);
}

void CloudSaveDisabledStatusPopup::ButtonClicked() {
    // The opt-out is lifted and saved before the login starts, so the player's choice is kept even
    // if the login fails or the popup goes away.
    PreferencesSave::SetCloudSaveOptedOut(false);
    SaveManager::Save();
    CoroutineUtil::StartCoroutine(SwitchOnRoutine(Ref<CloudSaveDisabledStatusPopup>(this)));
}

Routine CloudSaveDisabledStatusPopup::SwitchOnRoutine(Ref<CloudSaveDisabledStatusPopup> popup) {
    if (!popup || popup->_authRoutineRunning) {
        co_return;
    }
    popup->_authRoutineRunning = true;
    ShowTopBar(false);
    SetShown(popup->_closeButton, false);
    SetShown(popup->_buttonLabel, false);
    SetShown(popup->_spinner, true);
    SetButtonAvailable(popup->_buttonOverlay, false);
    // Both values describe the time before the login and are used after it, so they have to be
    // read ahead of the wait.
    const bool nativeLoggedIn = Auth::isLoggedIn();
    const CloudSaveState before = CloudSave::state();

    co_await CloudSave::LoginRoutine(&AnnounceLoginOutcome, false);
    // The failure message and the closing of the popup wait until this has finished as well.
    co_await WhileCelebrating();
    AnnounceFailureIfUnchanged(before);

    if (popup) {
        popup->ResetControls();
        // Cleared before the popup is closed below, because ClosePopup does nothing while the flag
        // is set.
        popup->_authRoutineRunning = false;
    }
    // Reached after a failed login as well as a successful one. These last steps stand outside the
    // check for the popup, so the top bar returns even if the popup is gone.
    Navigation::CloseActivePopups(UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP);
    ReportCloudSaveEnabled("FromDisabledPopup", nativeLoggedIn);
    ShowTopBar(true);
}

void CloudSaveDisabledStatusPopup::BackButtonPressed() {
    ClosePopup();
}

void CloudSaveDisabledStatusPopup::ClosePopup() {
    // As in the status popup, a close during the login is ignored; the routine closes the popup
    // itself at its end.
    if (!_authRoutineRunning) {
        UIPopup::ClosePopup();
    }
}

}  // namespace zemlin

/*
 * Offers the cloud save and starts the login that switches it on. Whether the player was signed in
 * at Init decides the texts and what the buttons do: a signed-in player gets a silent login,
 * another one a login with a spinner. Both logins run through CoroutineUtil, so they can go on
 * after the popup has closed. _hideSourceAction tells Hide why the popup is going, so that a
 * showing already counted by the save button isn't counted again as a dismissal.
 */
#include "ui/popups/cloudsave/CloudSaveIntroductionPopup.h"

#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/account/Auth.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/popups/cloudsave/CloudSavePopupSteps.h"

namespace zemlin {

ENGINE_REGISTER(CloudSaveIntroductionPopup);

namespace {

constexpr char SOURCE[] = "FromIntroductionPopup";

/// A banner when the login brought the cloud save to life.
void AnnounceIfActive() {
    if (CloudSave::state() == CloudSaveState::Active) {
        QueueCloudSaveSlideIn(CloudSaveState::Active);
    }
}

/// The player is signed in to the phone's account already: the cloud save comes on without asking again.
void SwitchOnSilently() {
    CoroutineUtil::StartCoroutine(CloudSave::LoginRoutine(&AnnounceIfActive, true));
}

}  // namespace

void CloudSaveIntroductionPopup::Describe(TypeBuilder<CloudSaveIntroductionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_header", &CloudSaveIntroductionPopup::_header)
        .Field("_speechBubbleText", &CloudSaveIntroductionPopup::_speechBubbleText)
        .Field("_bottomText", &CloudSaveIntroductionPopup::_bottomText)
        .Field("_buttonText", &CloudSaveIntroductionPopup::_buttonText)
        .Field("_skyline", &CloudSaveIntroductionPopup::_skyline)
        .Field("_skylineFiller", &CloudSaveIntroductionPopup::_skylineFiller)
        .Field("_buttonOverlay", &CloudSaveIntroductionPopup::_buttonOverlay)
        .Field("_spinner", &CloudSaveIntroductionPopup::_spinner)
        .Handler("SaveNowClicked", &CloudSaveIntroductionPopup::SaveNowClicked)
        .Handler("CloseClicked", &CloudSaveIntroductionPopup::CloseClicked)
        .Handler("LocalizeLoggedIn", &CloudSaveIntroductionPopup::LocalizeLoggedIn)
        .Handler("LocalizeLoggedOut", &CloudSaveIntroductionPopup::LocalizeLoggedOut);
}

void CloudSaveIntroductionPopup::Init() {
    // Read once, so the texts, the path of the buttons and the analytics agree even if the login
    // changes the account's state meanwhile.
    _isLoggedInNative = Auth::isLoggedIn();
    Paint(_header, &ColorData::midnight);
    Paint(_speechBubbleText, &ColorData::peacock);
    Paint(_buttonText, &ColorData::white, &ColorData::shadow);
    Paint(_bottomText, &ColorData::pink, &ColorData::shadow);
    Paint(_skyline, &ColorData::royale);
    Paint(_skylineFiller, &ColorData::royale);
    SetShown(_spinner, false);
    Localize();
}

void CloudSaveIntroductionPopup::LocalizeLoggedIn() {
    // More than the wording changes: the flag also decides which login SaveNowClicked starts and
    // whether Hide starts one.
    _isLoggedInNative = true;
    Localize();
}

void CloudSaveIntroductionPopup::LocalizeLoggedOut() {
    _isLoggedInNative = false;
    Localize();
}

void CloudSaveIntroductionPopup::Localize() {
    SetText(_header, Strings::Get("CLOUDSAVE_INTRODUCTION_HEADER"));
    if (_isLoggedInNative) {
        SetText(_speechBubbleText, Strings::Get("CLOUDSAVE_INTRODUCTION_ZADI_B"));
        SetText(_buttonText, Strings::Get("CLOUDSAVE_INTRODUCTION_BUTTON_B"));
        SetText(_bottomText, Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_INTRODUCTION_DESCRIPTION_B")));
    } else {
        SetText(_speechBubbleText, Strings::Get("CLOUDSAVE_INTRODUCTION_ZADI"));
        SetText(_buttonText, Strings::Get("CLOUDSAVE_INTRODUCTION_BUTTON"));
        // The text for signed-out players has the platform's name put into it; the signed-in text
        // above is formatted without arguments.
        SetText(_bottomText, Format(Strings::cultureInfo(), Strings::Get("CLOUDSAVE_INTRODUCTION_DESCRIPTION"),
                                    Info::OnlineSettings::GetCurrentPlatformPretty()));
    }
}

void CloudSaveIntroductionPopup::Show() {
    // Clears the reason left by an earlier showing, which could make Hide skip its work.
    _hideSourceAction = HideAction::None;
}

void CloudSaveIntroductionPopup::SaveNowClicked() {
    // Set before anything can close the popup. Otherwise Hide would take the closing for a
    // dismissal, start a second login and count the showing twice.
    _hideSourceAction = HideAction::Saved;
    if (_isLoggedInNative) {
        Navigation::ClosePopup();
        SwitchOnSilently();
    } else {
        CoroutineUtil::StartCoroutine(LoginRoutine(Ref<CloudSaveIntroductionPopup>(this)));
    }
    // Counting comes before the click report, so the reported count includes this showing: the
    // first one sends 1.
    CountShowing();
    ReportEnabled();
    ReportClick("ButtonClicked");
}

// Expects a live popup on entry. Once it has waited, it tests the reference again before touching
// the popup, because the wait may outlast it.
Routine CloudSaveIntroductionPopup::LoginRoutine(Ref<CloudSaveIntroductionPopup> popup) {
    SetShown(popup->_buttonText, false);
    SetShown(popup->_spinner, true);
    SetButtonAvailable(popup->_buttonOverlay, false);
    // When the game service has to be connected first, no login is tried here; its own popup is
    // pushed at the end instead.
    const bool offerGameService = NeedsGameServicePopup();
    if (!offerGameService) {
        // Taken before the login, so the state afterwards can be compared with it and a login that
        // changed nothing is announced as a failure.
        const CloudSaveState before = CloudSave::state();
        co_await CloudSave::LoginRoutine(&AnnounceIfActive, false);
        AnnounceFailureIfUnchanged(before);
    }
    // An application refresh may have taken the popup away meanwhile.
    if (popup && popup->_buttonText) {
        SetShown(popup->_buttonText, true);
        SetShown(popup->_spinner, false);
        SetButtonAvailable(popup->_buttonOverlay, true);
    }
    // The introduction stays until the celebration is over, and only then is it closed.
    co_await WhileCelebrating();
    if (popup) {
        // Marked right before closing, since another Show during the wait would have reset the
        // reason to None, and Hide would then act as if the player had dismissed it.
        popup->_hideSourceAction = HideAction::Refreshed;
    }
    Navigation::CloseActivePopups(UIScreens::CLOUDSAVE_INTRODUCTION_POPUP);
    if (offerGameService) {
        // Pushed after the introduction is closed, so the new popup isn't stacked on top of it.
        Navigation::PushPopup(UIScreens::CONNECT_GAMECENTER_POPUP);
    }
}

void CloudSaveIntroductionPopup::CloseClicked() {
    _hideSourceAction = HideAction::Closed;
    ClosePopup();
}

// Handles the closings that no save click has dealt with. None, as when the popup goes without its
// close button, is treated just like Closed.
void CloudSaveIntroductionPopup::Hide() {
    if (_hideSourceAction == HideAction::Saved || _hideSourceAction == HideAction::Refreshed) {
        return;
    }
    // For a signed-in player, closing doesn't refuse the offer: the cloud save is still switched
    // on and reported as enabled.
    if (_isLoggedInNative) {
        SwitchOnSilently();
        ReportEnabled();
    }
    CountShowing();
    ReportClick("CloseClicked");
}

// Runs from the save click or from Hide, with the reason deciding between them, and stores the
// time in UTC beside the count.
void CloudSaveIntroductionPopup::CountShowing() {
    UserSave::SetIntroductionPopupShownCount(UserSave::introductionPopupShownCount() + 1);
    OnboardingSave::SetLastShownCloudSaveIntroduction(CDateTime::UtcNow());
}

void CloudSaveIntroductionPopup::ReportEnabled() const {
    ReportCloudSaveEnabled(SOURCE, _isLoggedInNative);
}

void CloudSaveIntroductionPopup::ReportClick(const char* click) const {
    // The click itself is the key, with the sign-in state as its value: a signed-out player's
    // first save click sends "ButtonClicked" as "NativeLoggedOut" and "ShownCount" as "1".
    Flurry::LogEventWithSeveralParameters("CloudSave Introduction Popup",
                                          {{click, _isLoggedInNative ? "NativeLoggedIn" : "NativeLoggedOut"},
                                           {"ShownCount", std::to_string(UserSave::introductionPopupShownCount())}});
}

}  // namespace zemlin

/*
 * Runs the Facebook log-in row and the log-out button. A click starts the log-in and shows the row
 * as connecting; the answer returns through OnLoginStatus and OnLoginResult, which share
 * _facebookLoginRunning so that one failure queues one banner. Success pays the reward or queues a
 * banner and tells the settings popup, while failure brings the log-in offer back. Logging out
 * ends the session, queues its own banner, refreshes the tournament and tells the popup.
 */
#include "ui/popups/settings/SettingsLogInFacebookButton.h"

#include "data/colors/GlobalColors.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "run/keeper/HouseKeeper.h"
#include "social/SocialManager.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/social/login/FacebookLogIn.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(SettingsLogInFacebookButton);
ENGINE_REGISTER(FBLogOutButton);

namespace {

// A row without a collider is left as it is.
void EnableCollider(SceneObject& row, bool enabled) {
    if (const Ref<BoxCollider> collider = row.Get<BoxCollider>()) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void SettingsLogInFacebookButton::Describe(TypeBuilder<SettingsLogInFacebookButton>& type) {
    type.Base<Component>()
        .Field("_title", &SettingsLogInFacebookButton::_title)
        .Field("_description", &SettingsLogInFacebookButton::_description)
        .Field("_layout", &SettingsLogInFacebookButton::_layout)
        .Field("_fbIcon", &SettingsLogInFacebookButton::_fbIcon)
        .Field("_spinner", &SettingsLogInFacebookButton::_spinner)
        .Field("_overlay", &SettingsLogInFacebookButton::_overlay)
        .Field("_fill", &SettingsLogInFacebookButton::_fill)
        .Handler("OnClick", &SettingsLogInFacebookButton::OnClick);
}

void SettingsLogInFacebookButton::OnClick() {
    // Raised before the log-in starts, because OnLoginResult drops a failure that arrives while
    // the flag is false.
    _facebookLoginRunning = true;
    if (!StartFacebookLogIn({this, &SettingsLogInFacebookButton::OnLoginStatus},
                            {this, &SettingsLogInFacebookButton::OnLoginResult})) {
        // Refused, as while the age gate restricts the player or another log-in runs: nothing will ever answer, so
        // the row goes straight back to offering the log-in.
        _facebookLoginRunning = false;
        ShowLogIn();
        return;
    }
    ShowConnecting();
}

// Read from the spinner and not from _facebookLoginRunning, as the two can differ: after a failed
// OnLoginResult the flag is already down, but the spinner turns until OnFailureShown restores the
// row.
bool SettingsLogInFacebookButton::isConnecting() const {
    return _spinner && _spinner->Owner().ActiveSelf();
}

void SettingsLogInFacebookButton::OnLoginResult(bool loggedIn) {
    // Only a failure is handled here; success is left to OnLoginStatus.
    if (loggedIn || !_facebookLoginRunning) {
        return;
    }
    // Lowered before the banner is queued, so a second report of the same failure stops at the
    // check above. The row itself is restored later, when the banner calls OnFailureShown.
    _facebookLoginRunning = false;
    QueueFacebookSlideIn(FacebookSlideInState::ConnectFailed, {this, &SettingsLogInFacebookButton::OnFailureShown});
}

void SettingsLogInFacebookButton::OnFailureShown() {
    OnLoginStatus(false);
}

void SettingsLogInFacebookButton::OnLoginStatus(bool loggedIn) {
    if (loggedIn) {
        // The success banner is queued only when no reward was paid out.
        if (!FacebookRewardsInfo::PayoutRewardIfPossible()) {
            QueueFacebookSlideIn(FacebookSlideInState::ConnectSucceeded);
        }
        if (_settingsPopup) {
            _settingsPopup->ConnectedToFacebook();
        }
    } else {
        // A failure that arrives here first still needs its banner. OnLoginResult queues it and
        // lowers the flag, so when the banner's callback enters this method again with false, the
        // branch is skipped and no second banner follows.
        if (_facebookLoginRunning) {
            OnLoginResult(false);
        }
        ShowLogIn();
    }
    // Both outcomes end the log-in, so the keeper's payout action is put back either way.
    HouseKeeper::SetFacebookPayoutActionToDefault();
    _facebookLoginRunning = false;
}

void SettingsLogInFacebookButton::ShowConnecting() {
    if (_overlay) {
        _overlay->SetActive(false);
    }
    if (_fill) {
        _fill->SetColor(GlobalColors::SOCIAL_GREY.ToColor());
    }
    if (_description) {
        _description->Owner().SetActive(false);
    }
    if (_title) {
        _title->SetText(Strings::Get("SOCIAL_BUTTON_FEEDBACK_CONNECTING"));
    }
    // Called after the description is hidden and the title replaced, so that the alignment in
    // ShowBusy works with the new contents.
    ShowBusy(true);
}

void SettingsLogInFacebookButton::ShowLogIn() {
    if (_overlay) {
        _overlay->SetActive(true);
    }
    if (_fill) {
        _fill->SetColor(GlobalColors::TERTIARY_ACTION_COLOR.ToColor());
    }
    // The colours are optional: without ColorData the texts are still set and the labels keep the
    // colours they have.
    const Ref<ColorData> colors = ColorData::instance();
    if (_description) {
        _description->Owner().SetActive(true);
        _description->SetText(Strings::Get("SETTINGS_POPUP_FB_LOG_IN_DESC"));
        if (colors) {
            _description->SetColor(colors->push);
        }
    }
    if (_title) {
        _title->SetText(Strings::Get("SETTINGS_POPUP_FB_TITLE"));
        if (colors) {
            _title->SetColor(colors->royale);
        }
    }
    ShowBusy(false);
}

void SettingsLogInFacebookButton::ShowBusy(bool busy) {
    if (_layout) {
        _layout->Align(true);
    }
    if (_fbIcon) {
        _fbIcon->Owner().SetActive(!busy);
    }
    if (_spinner) {
        _spinner->Owner().SetActive(busy);
    }
    // The collider follows the busy state, so a second touch can't start another log-in while the
    // spinner turns.
    EnableCollider(Owner(), !busy);
}

// The row comes back offering the log-in, whatever it showed before, because WhenDisabled has
// given up any log-in that was running.
void SettingsLogInFacebookButton::WhenEnabled() {
    ShowLogIn();
}

void SettingsLogInFacebookButton::WhenDisabled() {
    // With the flag down, a failure that reaches OnLoginResult later is ignored and queues no
    // banner. The payout action is reset only if this row had a log-in running.
    if (_facebookLoginRunning) {
        HouseKeeper::SetFacebookPayoutActionToDefault();
        _facebookLoginRunning = false;
    }
}

void FBLogOutButton::Describe(TypeBuilder<FBLogOutButton>& type) {
    type.Base<Component>()
        .Field("_description", &FBLogOutButton::_description)
        .Field("_title", &FBLogOutButton::_title)
        .Field("_overlay", &FBLogOutButton::_overlay)
        .Field("_fill", &FBLogOutButton::_fill)
        .Field("settingsPopup", &FBLogOutButton::settingsPopup)
        .Handler("OnClick", &FBLogOutButton::OnClick);
}

void FBLogOutButton::WhenEnabled() {
    if (_description) {
        _description->SetText(Strings::Get("SETTINGS_POPUP_FB_LOG_OUT_DESC"));
    }
    if (_title) {
        _title->SetText(Strings::Get("SETTINGS_POPUP_FB_TITLE"));
    }
    if (_overlay) {
        _overlay->SetActive(true);
    }
    if (_fill) {
        _fill->SetColor(GlobalColors::TERTIARY_ACTION_COLOR.ToColor());
    }
    EnableCollider(Owner(), true);
}

void FBLogOutButton::OnClick() {
    LogOut(settingsPopup);
}

// Static, so it works without an instance of this button, and the popup may be null. A missing
// SocialManager or tournament skips only its own step; the banner is queued in any case.
void FBLogOutButton::LogOut(Ref<SettingsPopup> popup) {
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->FacebookLogout();
    }
    QueueFacebookSlideIn(FacebookSlideInState::LoggedOut);
    // The refresh is requested after the log-out call, not before it, so that it isn't made for
    // the session that is ending.
    if (const Shared<IManager> tournament = TopRunRoot::manager()) {
        tournament->RefreshTournament();
    }
    if (popup) {
        popup->LoggedOutOfFacebook();
    }
}

}  // namespace zemlin

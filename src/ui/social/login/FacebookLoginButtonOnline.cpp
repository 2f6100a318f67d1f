/*
 * Drives a log-in button through three looks: simple, connecting and try again. Init chooses the
 * text and subscribes to the social manager, whose news then changes the look, as do clicks and
 * the answer to the button's own log-in. SetState handles the look and EnableTouch decides whether
 * presses and clicks count, so the code here calls them in pairs. The outcome of a log-in started
 * here is queued as a slide-in even when the button has gone.
 */
#include "ui/social/login/FacebookLoginButtonOnline.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "social/SocialManager.h"
#include "ui/Navigation.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/social/login/FacebookSlideIn.h"

namespace zemlin {

ENGINE_REGISTER(FacebookLoginButtonOnline);

namespace {

/// Seconds of game time that a failed log-in keeps showing "connecting", so that the player sees it was tried.
constexpr float TRY_AGAIN_DELAY = 2;

using ButtonType = UIButtonOverlayOff::ButtonType;

// The button's parts are optional: this helper and the next one skip a part that is not set.
void SetLook(const Ref<UIButtonOverlayOff>& look, ButtonType type) {
    if (look) {
        look->SetButtonType(type);
    }
}

void AlignOnce(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align(true);
    }
}

void Write(const Ref<Label>& label, const char* key) {
    SetText(label, Strings::Get(key));
}

}  // namespace

void FacebookLoginButtonOnline::Describe(TypeBuilder<FacebookLoginButtonOnline>& type) {
    type.Base<Component>()
        .Field("_simpleContent", &FacebookLoginButtonOnline::_simpleContent)
        .Field("_simpleLabel", &FacebookLoginButtonOnline::_simpleLabel)
        .Field("_simpleLayout", &FacebookLoginButtonOnline::_simpleLayout)
        .Field("_connectingToSceneObject", &FacebookLoginButtonOnline::_connectingToSceneObject)
        .Field("_connectingLayout", &FacebookLoginButtonOnline::_connectingLayout)
        .Field("_connectingLabel", &FacebookLoginButtonOnline::_connectingLabel)
        .Field("_couldNotConnectTryAgainSceneObject", &FacebookLoginButtonOnline::_couldNotConnectTryAgainSceneObject)
        .Field("_tryAgainLayout", &FacebookLoginButtonOnline::_tryAgainLayout)
        .Field("_tryAgain1", &FacebookLoginButtonOnline::_tryAgain1)
        .Field("_tryAgain2", &FacebookLoginButtonOnline::_tryAgain2)
        .Field("_btnOverlayOffDefault", &FacebookLoginButtonOnline::_btnOverlayOffDefault)
        .Field("_btnOverlayOffTryAgain", &FacebookLoginButtonOnline::_btnOverlayOffTryAgain)
        .Field("_isGameOverScreen", &FacebookLoginButtonOnline::_isGameOverScreen)
        .Field("_shouldDisplayAwardsSpecific", &FacebookLoginButtonOnline::_shouldDisplayAwardsSpecific)
        .Field("_shouldDisplayTopRunSpecific", &FacebookLoginButtonOnline::_shouldDisplayTopRunSpecific);
}

// May run again on the same button, since Subscribe adds the handlers only once. The flags are
// stored before SetState, which reads two of them to choose the button type. Where both awards and
// top run apply, the awards text wins.
void FacebookLoginButtonOnline::Init(bool /*isLoggedIntoFacebook*/, bool isAwardsSpecific, bool isLoggedIntoGC,
                                     bool isTopRunSpecific, bool /*noGCFriends*/, bool isGameOverScreen) {
    _isGameOverScreen = isGameOverScreen;
    // A player logged in to the game service does not get the awards text: with both arguments
    // true this is false, and the label falls through to the top-run or the general text.
    _shouldDisplayAwardsSpecific = isAwardsSpecific && !isLoggedIntoGC;
    _shouldDisplayTopRunSpecific = isTopRunSpecific;
    Subscribe();
    SetState(LoginButtonState::Simple);
    EnableTouch(true);
    if (_shouldDisplayAwardsSpecific) {
        Write(_simpleLabel, StringID::SOCIAL_BUTTON_FEEDBACK_LOGIN_2_AWARDS);
    } else if (_shouldDisplayTopRunSpecific) {
        Write(_simpleLabel,
              _isGameOverScreen ? StringID::FACEBOO_PROMOTION_TOPRUN_TITEL : StringID::FACEBOOK_BUTTON_CONNECT);
    } else {
        Write(_simpleLabel, StringID::SOCIAL_BUTTON_LOGIN);
    }
}

void FacebookLoginButtonOnline::SetState(LoginButtonState newState) {
    _loginButtonState = newState;
    // The three contents exclude one another, so a change of state also hides what the last state
    // showed.
    SetShown(_connectingToSceneObject, newState == LoginButtonState::Connecting);
    SetShown(_couldNotConnectTryAgainSceneObject, newState == LoginButtonState::CouldNotConnectTryAgain);
    SetShown(_simpleContent, newState == LoginButtonState::Simple);
    // Grey is the starting point that the cases below may override. It remains while connecting
    // and after a failed log-in, except for a top-run button outside the game-over screen, which
    // turns Primary to invite another try.
    SetLook(_btnOverlayOffDefault, ButtonType::SocialGrey);
    switch (newState) {
        case LoginButtonState::Connecting:
            Write(_connectingLabel, StringID::SOCIAL_BUTTON_FEEDBACK_CONNECTING);
            AlignOnce(_connectingLayout);
            break;
        case LoginButtonState::CouldNotConnectTryAgain:
            // The game-over screen is asked about first, so a top-run button there fills both
            // labels and stays grey. A button that is neither keeps whatever its try-again labels
            // already hold.
            if (_isGameOverScreen) {
                Write(_tryAgain1, StringID::SOCIAL_BUTTON_FEEDBACK_TRY_AGAIN_1);
                Write(_tryAgain2, StringID::BUTTON_TRY_AGAIN);
                AlignOnce(_tryAgainLayout);
            } else if (_shouldDisplayTopRunSpecific) {
                Write(_tryAgain2, StringID::FACEBOOK_BUTTON_RECONNECT);
                SetLook(_btnOverlayOffDefault, ButtonType::Primary);
            }
            break;
        case LoginButtonState::Simple:
            SetLook(_btnOverlayOffDefault,
                    _shouldDisplayTopRunSpecific && !_isGameOverScreen ? ButtonType::Primary : ButtonType::Secondary);
            AlignOnce(_simpleLayout);
            break;
    }
}

void FacebookLoginButtonOnline::EnableTouch(bool enable) {
    // Stored before the overlay is checked, so that the lock also holds for a button without one.
    _enabled = enable;
    if (!_btnOverlayOffDefault) {
        return;
    }
    if (enable) {
        _btnOverlayOffDefault->GoToNormalState();
    } else {
        _btnOverlayOffDefault->GoToNotAvailableState();
    }
}

// While the button is locked, releases are dropped as well as presses; EnableTouch has already put
// the overlay in its unavailable state.
void FacebookLoginButtonOnline::OnPress(bool isPressed) {
    if (!_enabled) {
        return;
    }
    if (_btnOverlayOffDefault) {
        _btnOverlayOffDefault->ButtonPressed(isPressed);
    }
    // The try-again overlay reacts only while its content is on screen, and then together with the
    // default one.
    if (_btnOverlayOffTryAgain && _couldNotConnectTryAgainSceneObject &&
        _couldNotConnectTryAgainSceneObject->IsActive()) {
        _btnOverlayOffTryAgain->ButtonPressed(isPressed);
    }
}

void FacebookLoginButtonOnline::OnClick() {
    const Ref<SocialManager> social = SocialManager::instance();
    if (!_enabled || !social) {
        return;
    }
    // The look and the lock come before the log-in starts, so that an answer arriving at once is
    // not overwritten by "connecting". The lock also keeps a second click from starting another
    // log-in.
    SetState(LoginButtonState::Connecting);
    EnableTouch(false);
    // The answer comes even when this button is gone by then, since the slide-in must still tell it.
    const Ref<FacebookLoginButtonOnline> button(this);
    social->FacebookLogin(Unowned([button](bool success) {
        // The reference tests false once the button is destroyed; the slide-in is then queued
        // through a static method, which needs no button.
        if (button) {
            button->FacebookLoggedIn(success);
        } else {
            QueueSlideIn(success);
        }
    }));
}

// An inactive button skips the report to the navigation and the offer of another try, but the
// slide-in is queued either way. On success the look is not changed here.
void FacebookLoginButtonOnline::FacebookLoggedIn(bool success) {
    if (Owner().IsActive()) {
        if (success) {
            Navigation::FacebookLogIn(true);
        } else {
            StartRoutine(OfferAnotherTry());
        }
    }
    QueueSlideIn(success);
}

// The button stays locked in its "connecting" look during the wait. FacebookStateChanged brings
// the same try-again look without the delay when the manager reports an error.
Routine FacebookLoginButtonOnline::OfferAnotherTry() {
    co_await Seconds(TRY_AGAIN_DELAY);
    SetState(LoginButtonState::CouldNotConnectTryAgain);
    EnableTouch(true);
}

void FacebookLoginButtonOnline::QueueSlideIn(bool success) {
    QueueFacebookSlideIn(success ? FacebookSlideInState::ConnectSucceeded : FacebookSlideInState::ConnectFailed);
}

// Also follows log-ins that this button did not start: LoggingIn locks it just as its own click
// does. States other than these two leave look and lock as they are.
void FacebookLoginButtonOnline::FacebookStateChanged() {
    switch (SocialManager::instance()->facebookState()) {
        case SocialManager::FacebookState::Error:
            SetState(LoginButtonState::CouldNotConnectTryAgain);
            EnableTouch(true);
            break;
        case SocialManager::FacebookState::LoggingIn:
            SetState(LoginButtonState::Connecting);
            EnableTouch(false);
            break;
        default:
            break;
    }
}

// Ignores the reported result and asks the manager instead. A player who is logged in but whose
// friends are not consolidated sees a "could not connect" text on the simple content, and the
// button stays locked until something enables touch again, as Init does.
void FacebookLoginButtonOnline::FriendsConsolidated(bool /*success*/) {
    const Ref<SocialManager> social = SocialManager::instance();
    if (social->facebookIsLoggedIn() && !social->AreFacebookFriendsConsolidated()) {
        // Written before the change of state, because SetState aligns the simple layout but leaves
        // this label's text alone.
        Write(_simpleLabel, StringID::SOCIAL_BUTTON_FEEDBACK_COULD_NOT_CONNECT_1);
        SetState(LoginButtonState::Simple);
        EnableTouch(false);
    }
}

// The flag keeps a repeated Init from adding the handlers twice, which would make the button
// answer each change twice.
void FacebookLoginButtonOnline::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    const Ref<SocialManager> social = SocialManager::instance();
    social->AddFacebookStateChangedHandler({this, &FacebookLoginButtonOnline::FacebookStateChanged});
    social->friendsConsolidatedHandler.Add({this, &FacebookLoginButtonOnline::FriendsConsolidated});
}

// Names the same object and method pairs that Subscribe added, so that they can be matched. The
// manager may be gone by now, so it is checked first.
void FacebookLoginButtonOnline::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->RemoveFacebookStateChangedHandler({this, &FacebookLoginButtonOnline::FacebookStateChanged});
        social->friendsConsolidatedHandler.Remove({this, &FacebookLoginButtonOnline::FriendsConsolidated});
    }
}

// The handlers are bound to this button, so the subscription must end with it.
void FacebookLoginButtonOnline::WhenDestroyed() {
    Unsubscribe();
}

}  // namespace zemlin

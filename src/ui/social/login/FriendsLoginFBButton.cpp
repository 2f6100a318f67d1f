/*
 * Switches a button between a log-in look and a connecting look. Init stores the owner's callbacks
 * and flags and shows the log-in look; a tap runs the click action and shows the connecting look
 * with the collider off. While enabled, the button listens to SocialManager, and an error state
 * either runs the owner's reconnect action or restores the log-in look from the stored flags. Both
 * looks align their layout at once and again a frame later.
 */
#include "ui/social/login/FriendsLoginFBButton.h"

#include "data/colors/GlobalColors.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "social/SocialManager.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(FriendsLoginFBButton);

namespace {

void Write(const Ref<Label>& label, const char* key) {
    if (label) {
        label->SetText(Strings::Get(key));
    }
}

}  // namespace

void FriendsLoginFBButton::Describe(TypeBuilder<FriendsLoginFBButton>& type) {
    type.Base<Component>()
        .Field("_connectingContent", &FriendsLoginFBButton::_connectingContent)
        .Field("_normalContentLeaderboard", &FriendsLoginFBButton::_normalContentLeaderboard)
        .Field("_overlay", &FriendsLoginFBButton::_overlay)
        .Field("_leaderboardLabel1", &FriendsLoginFBButton::_leaderboardLabel1)
        .Field("_leaderboardCollider", &FriendsLoginFBButton::_leaderboardCollider)
        .Field("_connectingFill", &FriendsLoginFBButton::_connectingFill)
        .Field("_connectingLabel", &FriendsLoginFBButton::_connectingLabel)
        .Field("_connectingLayout", &FriendsLoginFBButton::_connectingLayout)
        .Field("_loginLayout", &FriendsLoginFBButton::_loginLayout)
        .Handler("ConnectClicked", &FriendsLoginFBButton::ConnectClicked);
}

void FriendsLoginFBButton::WhenEnabled() {
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->AddFacebookStateChangedHandler({this, &FriendsLoginFBButton::FBStateChangedHandler});
    }
}

// Removes the same pair of object and method that WhenEnabled added, so a disabled button no
// longer hears of state changes and enabling it again doesn't register it twice.
void FriendsLoginFBButton::WhenDisabled() {
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->RemoveFacebookStateChangedHandler({this, &FriendsLoginFBButton::FBStateChangedHandler});
    }
}

void FriendsLoginFBButton::Init(Callback<> clickedAction, bool leaderboardScreen, bool noFriends, bool isGameOverScreen,
                                Callback<> activateReconnect) {
    _clickedAction = clickedAction;
    if (_connectingFill) {
        _connectingFill->SetColor(GlobalColors::SOCIAL_GREY.ToColor());
    }
    Write(_connectingLabel, StringID::SOCIAL_BUTTON_FEEDBACK_CONNECTING);
    // Must be stored before SetToLogInState runs, because whether this callback is set decides
    // between the connect and the reconnect text.
    _activateReconnect = activateReconnect;
    // The three flags are kept because FBStateChangedHandler needs them to rebuild the same log-in
    // look after an error.
    _leaderboardScreen = leaderboardScreen;
    _noFriends = noFriends;
    _isGameOverScreen = isGameOverScreen;
    SetToLogInState(leaderboardScreen, noFriends, isGameOverScreen);
}

void FriendsLoginFBButton::SetToLogInState(bool isLeaderboardScreen, bool noFriends, bool isGameOverScreen) {
    SetShown(_overlay, true);
    SetShown(_connectingContent, false);
    if (isLeaderboardScreen) {
        SetShown(_normalContentLeaderboard, true);
    }
    // The first match decides the text. With friends present the leaderboard text wins, even on
    // the game-over screen; the reconnect callback is looked at only when there are no friends and
    // it is not that screen.
    if (!noFriends) {
        Write(_leaderboardLabel1, StringID::FACEBOOK_BUTTON_LEADERBOARD_TEXT);
    } else if (isGameOverScreen) {
        Write(_leaderboardLabel1, StringID::FACEBOO_PROMOTION_TOPRUN_TITEL);
    } else if (_activateReconnect) {
        Write(_leaderboardLabel1, StringID::FACEBOOK_BUTTON_CONNECT);
    } else {
        Write(_leaderboardLabel1, StringID::FACEBOOK_BUTTON_RECONNECT);
    }
    AlignNowAndNextFrame(_loginLayout);
    // Undoes the switch-off made by SetToConnectingState, so that the button can be tapped again.
    if (_leaderboardCollider) {
        _leaderboardCollider->SetEnabled(true);
    }
}

void FriendsLoginFBButton::ConnectClicked() {
    if (_clickedAction) {
        _clickedAction();
    }
    SetToConnectingState();
}

void FriendsLoginFBButton::SetToConnectingState() {
    SetShown(_overlay, false);
    SetShown(_normalContentLeaderboard, false);
    SetShown(_connectingContent, true);
    AlignNowAndNextFrame(_connectingLayout);
    // Keeps a second tap from running the click action again while the first log-in is under way.
    if (_leaderboardCollider) {
        _leaderboardCollider->SetEnabled(false);
    }
}

void FriendsLoginFBButton::FBStateChangedHandler() {
    const Ref<SocialManager> social = SocialManager::instance();
    // Other state changes leave the button as it is; only an error ends the connecting look from
    // here.
    if (!social || social->facebookState() != SocialManager::FacebookState::Error) {
        return;
    }
    if (_activateReconnect) {
        _activateReconnect();
    } else {
        SetToLogInState(_leaderboardScreen, _noFriends, _isGameOverScreen);
    }
}

void FriendsLoginFBButton::AlignNowAndNextFrame(const Ref<Layout>& layout) {
    if (!layout) {
        return;
    }
    layout->Align(false);
    // The second pass needs a routine, which is started only on an active owner; an inactive one
    // gets just the immediate pass.
    if (Owner().IsActive()) {
        StartRoutine(AlignNextFrame(layout));
    }
}

// Takes the layout by value because the routine outlives the call that starts it: a reference
// parameter could dangle by the time the routine resumes in the next frame.
Routine FriendsLoginFBButton::AlignNextFrame(Ref<Layout> layout) {
    co_await NextFrame();
    if (layout) {
        layout->Align(false);
    }
}

}  // namespace zemlin

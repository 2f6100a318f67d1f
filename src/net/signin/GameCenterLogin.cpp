/*
 * Follows Game Center's authentication events and turns them into a login that the game can wait
 * for. The handler stores the local player on each event, while `Login` polls once a frame for the
 * first answer and then for the prompt's.
 */
#include "net/signin/GameCenterLogin.h"

#include "analytics/Flurry.h"
#include "engine/scene/Time.h"

namespace zemlin {

GameCenterLogin::GameCenterLogin() {
    // Subscribed before `Init`, so that an event raised while it runs is not missed.
    GameCenterPlugin::authenticationEvent.Add(this, &GameCenterLogin::OnAuthenticateHandler);
    GameCenterPlugin::Init();
}

Routine GameCenterLogin::Login(bool /*allowSilentSignIn*/, bool allowSignInPrompt) {
    // Game time, so that a paused game does not give up.
    for (float waited = 0; !GameCenterPlugin::initialAuthenticationComplete() && waited < LOGIN_TIMEOUT;) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    if (GameCenterPlugin::hasLoginView() && allowSignInPrompt) {
        // Set before the view is shown, so that even an immediate answer ends the wait below. That
        // wait has no timeout.
        _waitForAuthEvent = true;
        GameCenterPlugin::ShowLoginView();
        Flurry::LogEventWithAParameter(Flurry::EVENT_NATIVE_LOGIN, Flurry::EVENT_ARGKEY_COMPLETED_LOGIN,
                                       _user.authenticated ? Flurry::EVENT_ARG_YES : Flurry::EVENT_ARG_NO);
        while (_waitForAuthEvent) {
            co_await NextFrame();
        }
    }
    _isConsideredLoggedIn = _user.authenticated;
}

Routine GameCenterLogin::Logout() {
    // Leaves `_user` alone, so a later `Login` can succeed without a new prompt.
    _isConsideredLoggedIn = false;
    co_await NextFrame();
}

void GameCenterLogin::OnAuthenticateHandler(bool /*view*/, int errorCode,
                                            const GameCenterPlugin::ErrorText& /*error*/) {
    if (_waitForAuthEvent) {
        if (errorCode == GameCenterErrorCode::CANCELLED) {
            _userCanceledLogin.Raise();
        }
        _waitForAuthEvent = false;
    }
    // Also done for events that no prompt is waiting for: if the player is no longer
    // authenticated, `isLoggedIn` turns false without a `Logout`.
    _user = GameCenterPlugin::GetLocalPlayer();
}

}  // namespace zemlin

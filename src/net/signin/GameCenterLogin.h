#pragma once

#include "net/signin/ILoginService.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"

namespace zemlin {

/// Game Center on iOS. It has no silent attempt of its own: Game Center signs the player in when it starts, and the
/// login view is shown only where a prompt is allowed. The player counts as logged in once a `Login` has ended.
class GameCenterLogin : public ILoginService {
public:
    static constexpr float LOGIN_TIMEOUT = 5.0f;  ///< Seconds of game time to wait for Game Center's first answer.

    GameCenterLogin();

    bool isLoggedIn() const override { return _isConsideredLoggedIn && _user.authenticated; }
    std::string displayName() const override { return isLoggedIn() ? _user.displayName.value_or("") : ""; }
    std::string alias() const override { return isLoggedIn() ? _user.alias.value_or("") : ""; }
    Event<>& userCanceledLogin() override { return _userCanceledLogin; }
    Routine Login(bool allowSilentSignIn, bool allowSignInPrompt) override;
    Routine Logout() override;

private:
    void OnAuthenticateHandler(bool view, int errorCode, const GameCenterPlugin::ErrorText& error);

    GameCenterPlugin::LocalPlayer _user;
    bool _isConsideredLoggedIn = false;
    bool _waitForAuthEvent = false;
    Event<> _userCanceledLogin;
};

}  // namespace zemlin

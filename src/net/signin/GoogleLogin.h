#pragma once

#include "net/signin/ILoginService.h"

namespace zemlin {

class GoogleSignInPlugin;
struct GoogleSignInPluginRequest;

/// Google on Android: silently first where that is allowed, and the prompt only where it is allowed and the silent
/// attempt failed or was not made.
class GoogleLogin : public ILoginService {
public:
    GoogleLogin();

    bool isLoggedIn() const override;
    std::string displayName() const override;
    std::string alias() const override { return {}; }
    Event<>& userCanceledLogin() override { return _userCanceledLogin; }
    Routine Login(bool allowSilentSignIn, bool allowSignInPrompt) override;
    Routine Logout() override;

private:
    Shared<GoogleSignInPlugin> _google;
    Event<> _userCanceledLogin;
};

}  // namespace zemlin

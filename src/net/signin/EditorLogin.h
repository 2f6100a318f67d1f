#pragma once

#include "net/signin/ILoginService.h"

namespace zemlin {

/// Signs a made-up player in and out after a moment, without ever failing.
class EditorLogin : public ILoginService {
public:
    static constexpr float SIMULATED_LOGIN_TIME = 1.0f;   ///< Seconds of real time.
    static constexpr float SIMULATED_LOGOUT_TIME = 0.5f;  ///< Seconds of real time.
    static constexpr bool SIMULATE_LOGIN_FAIL = false;
    static constexpr const char* SIMULATED_USER_NAME = "EditorUser";
    static constexpr const char* SIMULATED_USER_ALIAS = "EditorAlias";

    bool isLoggedIn() const override { return _isLoggedIn; }
    std::string displayName() const override { return _isLoggedIn ? SIMULATED_USER_NAME : ""; }
    std::string alias() const override { return _isLoggedIn ? SIMULATED_USER_ALIAS : ""; }
    Event<>& userCanceledLogin() override { return _userCanceledLogin; }
    Routine Login(bool allowSilentSignIn, bool allowSignInPrompt) override;
    Routine Logout() override;

private:
    bool _isLoggedIn = false;
    Event<> _userCanceledLogin;  // Never raised.
};

}  // namespace zemlin

/*
 * Waits a fixed span of real time and then flips one flag, ignoring which kinds of sign-in are
 * allowed.
 */
#include "net/signin/EditorLogin.h"

namespace zemlin {

Routine EditorLogin::Login(bool /*allowSilentSignIn*/, bool /*allowSignInPrompt*/) {
    co_await RealSeconds(SIMULATED_LOGIN_TIME);
    _isLoggedIn = !SIMULATE_LOGIN_FAIL;
}

Routine EditorLogin::Logout() {
    co_await RealSeconds(SIMULATED_LOGOUT_TIME);
    _isLoggedIn = false;
}

}  // namespace zemlin

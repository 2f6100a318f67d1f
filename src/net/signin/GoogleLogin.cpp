/*
 * Signs in through the Google plugin with up to two requests, one silent and one with a prompt.
 * Each request writes its error code into a shared slot, which `Login` reads after waiting to
 * decide how to go on. Whether the player is signed in is not stored here but asked of the plugin
 * each time.
 */
#include "net/signin/GoogleLogin.h"

#include "analytics/Flurry.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "net/signin/google/GoogleSignInPlugin.h"

namespace zemlin {

namespace {

/// The error code of the completed request; none while it has not completed.
using Outcome = Shared<std::optional<int>>;

GoogleSignInPlugin::RequestHandler Recording(const Outcome& outcome) {
    // The handler holds its own share of the slot, so it can still write there after the routine
    // that made the slot is gone.
    return Unowned([outcome](const Shared<GoogleSignInPluginRequest>& request) { *outcome = request->errorCode; });
}

Shared<GoogleSignInPluginRequest> NewRequest(bool silent) {
    const auto request = MakeShared<GoogleSignInPluginRequest>();
    request->silent = silent;
    return request;
}

}  // namespace

GoogleLogin::GoogleLogin() {
    // Must come first, as the next line fetches the instance.
    GoogleSignInPlugin::Init();
    _google = GoogleSignInPlugin::instance();
}

bool GoogleLogin::isLoggedIn() const {
    return _google->profileIsUpdated() && _google->profile();
}

std::string GoogleLogin::displayName() const {
    // `isLoggedIn` has just found a profile, so it can be followed without another test.
    return isLoggedIn() ? _google->profile()->displayName : "";
}

Routine GoogleLogin::Login(bool allowSilentSignIn, bool allowSignInPrompt) {
    if (allowSilentSignIn) {
        // Success and a timeout end the login here. Another error code, or a slot still empty,
        // equals neither and goes on to the prompt, if that is allowed.
        const auto silent = MakeShared<std::optional<int>>();
        co_await _google->SignIn(NewRequest(true), Recording(silent));
        // A service that does not answer would not answer the prompt either: the game goes on signed out.
        if (*silent == GoogleSignInErrorCode::SUCCESS || *silent == GoogleSignInErrorCode::TIMEOUT) {
            co_return;
        }
    }
    if (!allowSignInPrompt) {
        co_return;
    }
    const auto prompted = MakeShared<std::optional<int>>();
    co_await _google->SignIn(NewRequest(false), Recording(prompted));
    Flurry::LogEventWithAParameter(
        Flurry::EVENT_NATIVE_LOGIN, Flurry::EVENT_ARGKEY_COMPLETED_LOGIN,
        *prompted == GoogleSignInErrorCode::SUCCESS ? Flurry::EVENT_ARG_YES : Flurry::EVENT_ARG_NO);
    // Only the prompt's outcome can raise this; a silent attempt that fails is not reported as
    // cancelled.
    if (*prompted == GoogleSignInErrorCode::SIGN_IN_CANCELLED) {
        _userCanceledLogin.Raise();
    }
}

Routine GoogleLogin::Logout() {
    // No handler is passed, since the outcome of signing out is not used.
    co_await _google->SignOut(MakeShared<GoogleSignInPluginRequest>(), nullptr);
}

}  // namespace zemlin

/*
 * Runs each sign-in or sign-out as a coroutine that connects the bridge, hands it one request,
 * stores the resulting profile and then completes the caller's request. The bridge is made in the
 * constructor, and where that fails the instance still exists and ends its requests with the
 * stored reason. All requests share `_profile`, which changes only in `UpdateProfile`, before the
 * caller's handler runs. A request that can't connect ends without touching it.
 */
#include "net/signin/google/GoogleSignInPlugin.h"

#include "engine/runtime/FirstUse.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/signin/google/GoogleSignInBridge.h"
#include "net/signin/google/GoogleSignInBridgeFactory.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constinit FirstUse<Shared<GoogleSignInPlugin>> plugin;

/// What a player without an account, or one who closes the prompt, always gets: no failure of the sign-in.
bool IsPlainOutcome(int code, bool silent) {
    // Code 4 is plain only for a silent sign-in; after a prompt it is logged as an error. Code
    // 12501 is plain either way.
    return (silent && code == GoogleSignInErrorCode::SIGN_IN_REQUIRED) ||
           code == GoogleSignInErrorCode::SIGN_IN_CANCELLED;
}

}  // namespace

bool GoogleSignInPlugin::isSupported() {
    return GoogleSignInBridgeFactory::isPlatformSupported();
}

void GoogleSignInPlugin::Init() {
    if (!*plugin) {
        *plugin = Shared<GoogleSignInPlugin>::Adopt(new GoogleSignInPlugin());
    }
}

bool GoogleSignInPlugin::isInitialized() {
    return plugin.Exists() && *plugin;
}

Shared<GoogleSignInPlugin> GoogleSignInPlugin::instance() {
    return plugin.Exists() ? *plugin : nullptr;
}

GoogleSignInPlugin::GoogleSignInPlugin() {
    // An exception must not leave the game without an instance, so its text replaces the default
    // `NO_SERVICE` in `_bridgeError` and `Connect` reports it for each request. If `Create`
    // returns null without throwing, `NO_SERVICE` stays.
    try {
        _bridge = GoogleSignInBridgeFactory::Create();
    } catch (const std::exception& error) {
        _bridgeError = error.what();
        LogError(_bridgeError);
    }
}

bool GoogleSignInPlugin::AreEqual(const GoogleProfileOrNone& a, const GoogleProfileOrNone& b) {
    // With either side empty, they are equal only if both are. Past this check both can be
    // dereferenced.
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->userId == b->userId && a->displayName == b->displayName && a->serverAuthCode == b->serverAuthCode &&
           a->photoUrl == b->photoUrl;
}

void GoogleSignInPlugin::LogError(std::string_view message) {
    QuexDebug::LogError(std::string(LOG_PREFIX).append(message));
}

void GoogleSignInPlugin::LogText(const std::string& text) {
    QuexDebug::Log(LOG_PREFIX + text);
}

RoutineHandle GoogleSignInPlugin::SignIn(Shared<GoogleSignInPluginRequest> request, RequestHandler completionHandler) {
    return CoroutineUtil::StartCoroutine(SignInRoutine(std::move(request), std::move(completionHandler)));
}

RoutineHandle GoogleSignInPlugin::SignOut(Shared<GoogleSignInPluginRequest> request, RequestHandler completionHandler) {
    return CoroutineUtil::StartCoroutine(SignOutRoutine(std::move(request), std::move(completionHandler)));
}

Routine GoogleSignInPlugin::Connect(Shared<IGoogleConnectResult> outcome) {
    if (!_bridge) {
        *outcome = {.errorMessage = _bridgeError, .errorCode = GoogleSignInErrorCode::API_UNAVAILABLE};
        co_return;
    }
    // Leaves `outcome` as it was made, with error code 0, which the callers read as success.
    if (_bridge->IsConnected()) {
        co_return;
    }
    const auto request = MakeShared<GoogleConnectRequest>();
    co_await _bridge->Connect(request);
    // Checked again because the bridge may have gone during the wait. A request that ends without
    // a result is still a success if the bridge is connected by now, for example because another
    // request connected it meanwhile; otherwise it becomes `CANCELED`.
    if (!_bridge) {
        *outcome = {.errorMessage = _bridgeError, .errorCode = GoogleSignInErrorCode::API_UNAVAILABLE};
    } else if (request->result) {
        *outcome = *request->result;
    } else if (!_bridge->IsConnected()) {
        *outcome = {.errorMessage = REQUEST_NOT_TAKEN, .errorCode = GoogleSignInErrorCode::CANCELED};
    }
}

// The parameters are taken by value, so the coroutine keeps the request and the handler for as
// long as it runs, even if the caller drops its own.
Routine GoogleSignInPlugin::SignInRoutine(Shared<GoogleSignInPluginRequest> request, RequestHandler handler) {
    const auto connected = MakeShared<IGoogleConnectResult>();
    co_await Connect(connected);
    // Past this check `_bridge` was there when `Connect` ended, since `Connect` reports a missing
    // one as `API_UNAVAILABLE`.
    if (connected->errorCode != GoogleSignInErrorCode::SUCCESS) {
        LogError("Error connecting");
        CompleteRequest(request, handler, "SignIn", std::nullopt, connected->errorCode, connected->errorMessage);
        co_return;
    }

    const auto signIn = MakeShared<GoogleSignInRequest>();
    co_await _bridge->SignIn(signIn, request && request->silent);
    // A request that the bridge ended without a result turns into code 13 with no profile, and so
    // takes the same path as an error that the service reported.
    const IGoogleSignInResult result = signIn->result.value_or(
        IGoogleSignInResult{.errorMessage = REQUEST_NOT_TAKEN, .errorCode = GoogleSignInErrorCode::CANCELED});
    if (IsPlainOutcome(result.errorCode, request && request->silent)) {
        Log("Not signed in: {0}: {1}", result.errorCode, result.errorMessage);
    } else if (result.errorCode != GoogleSignInErrorCode::SUCCESS) {
        LogError(Format("Error signing in: {0}: {1}", result.errorCode, result.errorMessage));
    }
    // Runs for failures too: an answer without a profile, such as a closed prompt, clears the one
    // stored before. It comes ahead of `CompleteRequest` so that a handler that reads `profile()`
    // sees the new state.
    UpdateProfile(result.profile);
    CompleteRequest(request, handler, "SignIn", result.profile, result.errorCode, result.errorMessage);
}

Routine GoogleSignInPlugin::SignOutRoutine(Shared<GoogleSignInPluginRequest> request, RequestHandler handler) {
    const auto connected = MakeShared<IGoogleConnectResult>();
    co_await Connect(connected);
    if (connected->errorCode != GoogleSignInErrorCode::SUCCESS) {
        LogError("Error connecting");
        CompleteRequest(request, handler, "SignOut", std::nullopt, connected->errorCode, connected->errorMessage);
        co_return;
    }

    const auto signOut = MakeShared<GoogleSignOutRequest>();
    co_await _bridge->SignOut(signOut);
    // The result of a sign-out has no fields, so the outcome is read from the two flags. One that
    // timed out also ends cancelled.
    if (!signOut->done || signOut->canceled) {  // The player is still signed in.
        LogError(Format("Error signing out: {0}", REQUEST_NOT_TAKEN));
        CompleteRequest(request, handler, "SignOut", _profile, GoogleSignInErrorCode::CANCELED, REQUEST_NOT_TAKEN);
        co_return;
    }
    UpdateProfile(std::nullopt);
    CompleteRequest(request, handler, "SignOut", std::nullopt, GoogleSignInErrorCode::SUCCESS, "");
}

void GoogleSignInPlugin::UpdateProfile(const GoogleProfileOrNone& newProfile) {
    // Set before the comparison: a first answer of "nobody" equals the empty `_profile` and raises
    // no event, yet from then on the profile counts as known.
    _profileIsUpdated = true;
    if (AreEqual(_profile, newProfile)) {
        return;
    }
    // The new profile is stored before the event is raised, so a listener that asks `isSignedIn()`
    // gets the new state and finds the old one only in the first argument.
    const GoogleProfileOrNone oldProfile = std::exchange(_profile, newProfile);
    profileUpdated.Raise(oldProfile, _profile);
}

void GoogleSignInPlugin::CompleteRequest(Shared<GoogleSignInPluginRequest> request, const RequestHandler& handler,
                                         std::string_view /*context*/, const GoogleProfileOrNone& profile, int code,
                                         std::string message) {
    // A handler gets a request object even if the caller passed none. With neither request nor
    // handler, the outcome shows only in the log and in the plug-in's profile.
    if (!request && handler) {
        request = MakeShared<GoogleSignInPluginRequest>();
    }
    if (request) {
        request->profile = profile;
        request->errorMessage = std::move(message);
        request->errorCode = code;
    }
    if (handler) {
        handler(request);
    }
}

}  // namespace zemlin

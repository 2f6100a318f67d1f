/*
 * Stands in for the native side: each request starts a routine that waits a moment and then sends
 * the answer as a message to the bridge's own object. The handlers of the base class thus complete
 * the request just as they do for a real answer. `_signedIn` carries over from one request to the
 * next and decides whether a silent sign-in succeeds.
 */
#include "net/signin/google/SimulatedGoogleSignInBridge.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Format.h"
#include "foundation/time/CDateTime.h"
#include "net/device/PluginUtil.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

namespace {

Value ToTree(const SimulatedGoogleSignInBridge::SignInResult& result) {
    ValueMap tree;
    // Without a profile the key is left out altogether, so the reader finds none rather than an
    // empty one.
    if (result.profile) {
        tree.Set("profile", ValueMap{{"displayName", result.profile->displayName},
                                     {"userId", result.profile->userId},
                                     {"photoUrl", result.profile->photoUrl},
                                     {"idToken", result.profile->idToken}});
    }
    tree.Set("errorCode", result.errorCode);
    tree.Set("errorMessage", result.errorMessage);
    return tree;
}

}  // namespace

ENGINE_REGISTER(SimulatedGoogleSignInBridge);

void SimulatedGoogleSignInBridge::Describe(TypeBuilder<SimulatedGoogleSignInBridge>& type) {
    using Self = SimulatedGoogleSignInBridge;
    type.Base<GoogleSignInBridge>()
        .Namespace("Tarvo.Google.Internal")
        .Field("userId", &Self::userId)
        .Field("displayName", &Self::displayName)
        .Field("signInError", &Self::signInError)
        .Field("signInErrorMessage", &Self::signInErrorMessage)
        .Field("latency", &Self::latency);
}

Ref<SimulatedGoogleSignInBridge> SimulatedGoogleSignInBridge::Create() {
    return PluginUtil::CreateBridgeObject<SimulatedGoogleSignInBridge>();
}

std::string SimulatedGoogleSignInBridge::MakeIdToken() const {
    // The current time is part of the text, so the token changes between sign-ins even for the
    // same player.
    return EncodeBase64(AsBytes(userId + displayName + PhotoUrl() + DateWithOffset(CDateTime::Now()).ToString()));
}

// Leaves `_connected` false, so each plug-in request connects anew. With the default `latency` a
// sign-in takes about 0.1 + 0.1 = 0.2 seconds.
void SimulatedGoogleSignInBridge::PluginConnect() {
    StartRoutine(WaitAndDo(CONNECT_LATENCY, {this, [this] { Answer("OnGoogleConnected", ""); }}));
}

bool SimulatedGoogleSignInBridge::PluginSignIn(bool silent) {
    SignInResult result;
    // A set error wins over everything else and leaves `_signedIn` alone. With no error, a silent
    // sign-in at the start gets `SIGN_IN_REQUIRED`, a prompted one gets a profile, and a silent
    // one after that gets a profile too.
    if (signInError != 0) {
        result = {.errorCode = signInError, .errorMessage = signInErrorMessage};
    } else if (!silent || _signedIn) {
        _signedIn = true;
        result.profile =
            Profile{.displayName = displayName, .userId = userId, .photoUrl = PhotoUrl(), .idToken = MakeIdToken()};
    } else {
        result = {.errorCode = GoogleSignInErrorCode::SIGN_IN_REQUIRED, .errorMessage = "Sign in required"};
    }
    // The answer is fixed here, before the wait, so a change to `userId` or `signInError` during
    // `latency` affects only later requests.
    std::string payload = TarvoJson::Serialize(ToTree(result));
    StartRoutine(WaitAndDo(latency, {this, [this, payload] { Answer("OnGoogleSignInResultReceived", payload); }}));
    // True even for a simulated error: the request was taken, and its failure arrives with the
    // answer.
    return true;
}

bool SimulatedGoogleSignInBridge::PluginSignOut() {
    StartRoutine(WaitAndDo(latency, {this, [this] {
                                         // Cleared only when the answer goes out, so a silent
                                         // sign-in asked for during the wait still succeeds.
                                         _signedIn = false;
                                         Answer("OnGoogleSignedOut", "");
                                     }}));
    return true;
}

Routine SimulatedGoogleSignInBridge::WaitAndDo(float seconds, Callback<> action) {
    co_await RealSeconds(seconds);
    action();
}

std::string SimulatedGoogleSignInBridge::PhotoUrl() const {
    return Format(PHOTO_URL_FORMAT, userId);
}

void SimulatedGoogleSignInBridge::Answer(const char* handler, std::string payload) {
    // The handler is found by its name, so the strings passed in must match the base class's
    // message handlers.
    Owner().Send(handler, TypedPointer::To(payload));
}

}  // namespace zemlin

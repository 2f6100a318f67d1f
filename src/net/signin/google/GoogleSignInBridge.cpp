#include "net/signin/google/GoogleSignInBridge.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "storage/mapper/TarvoJson.h"

namespace zemlin {

namespace {

using Self = GoogleSignInBridge;

std::string TextIn(const Value& object, std::string_view key) {
    const Value& field = object[key];
    return field.IsText() ? field.AsText() : std::string();
}

int NumberIn(const Value& object, std::string_view key) {
    const Value& field = object[key];
    return field.IsInteger() ? field.AsInt() : 0;
}

/// The payload's object, if it is one. Empty text is no payload at all.
std::optional<Value> ReadObject(const std::string& payload) {
    try {
        Value document = TarvoJson::Deserialize(payload);
        return document.IsMap() ? std::optional(std::move(document)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

GoogleSignInBridge::ProfilePayload ReadProfile(const Value& object) {
    return {.displayName = TextIn(object, "displayName"),
            .photoUrl = TextIn(object, "photoUrl"),
            .serverAuthCode = TextIn(object, "serverAuthCode"),
            .userId = TextIn(object, "userId")};
}

template <class Result>
Result Failure(const char* message) {
    Result result;
    result.errorMessage = message;
    result.errorCode = GoogleSignInErrorCode::INTERNAL_ERROR;
    return result;
}

template <class Result>
void GiveUp(GoogleSignInBridgeRequest<Result>& request) {
    if constexpr (requires(Result result) { result.errorCode; }) {
        request.result = Failure<Result>(GoogleSignInBridge::NO_ANSWER);
        request.result->errorCode = GoogleSignInErrorCode::TIMEOUT;
    } else {
        request.canceled = true;
    }
}

/// The error to give in place of an answer that holds nothing usable, if it is such an answer.
const char* UnusableAnswer(const std::string& payload, const std::optional<Value>& object) {
    if (payload.empty()) {
        return GoogleSignInBridge::EMPTY_ANSWER;
    }
    return object ? nullptr : GoogleSignInBridge::UNREADABLE_ANSWER;
}

}  // namespace

ENGINE_REGISTER(GoogleSignInBridge);

void GoogleSignInBridge::Describe(TypeBuilder<GoogleSignInBridge>& type) {
    type.Base<Component>()
        .Namespace("Tarvo.Google.Internal")
        .Handler("OnGoogleConnected", &Self::OnGoogleConnected)
        .Handler("OnGoogleConnectionSuspended", &Self::OnGoogleConnectionSuspended)
        .Handler("OnGoogleConnectionFailed", &Self::OnGoogleConnectionFailed)
        .Handler("OnGoogleSignInResultReceived", &Self::OnGoogleSignInResultReceived)
        .Handler("OnGoogleSignedOut", &Self::OnGoogleSignedOut);
}

RoutineHandle GoogleSignInBridge::Connect(Shared<GoogleConnectRequest> request) {
    return StartRoutine(
        Serve(std::move(request), &Self::_pendingConnectRequest, {this, &Self::StartConnecting}, ANSWER_TIMEOUT));
}

RoutineHandle GoogleSignInBridge::SignIn(Shared<GoogleSignInRequest> request, bool silent) {
    return StartRoutine(Serve(std::move(request), &Self::_pendingSignInRequest,
                              {this, [this, silent] { return PluginSignIn(silent); }}, silent ? ANSWER_TIMEOUT : 0));
}

RoutineHandle GoogleSignInBridge::SignOut(Shared<GoogleSignOutRequest> request) {
    return StartRoutine(
        Serve(std::move(request), &Self::_pendingSignOutRequest, {this, &Self::PluginSignOut}, ANSWER_TIMEOUT));
}

void GoogleSignInBridge::Dispose() {
    DestroyNow(Ref<SceneObject>(Owner()));
}

std::optional<GoogleSignInBridge::GoogleSignInResult> GoogleSignInBridge::ToGoogleSignInResult(
    const std::optional<SignInResultReceivedPayload>& from) {
    if (!from) {
        return std::nullopt;
    }
    return GoogleSignInResult{
        .profile = ToGoogleProfile(from->profile), .errorMessage = from->errorMessage, .errorCode = from->errorCode};
}

GoogleProfileOrNone GoogleSignInBridge::ToGoogleProfile(const std::optional<ProfilePayload>& from) {
    if (!from ||
        (from->displayName.empty() && from->photoUrl.empty() && from->serverAuthCode.empty() && from->userId.empty())) {
        return std::nullopt;
    }
    return GoogleProfile{.displayName = from->displayName,
                         .photoUrl = from->photoUrl,
                         .serverAuthCode = from->serverAuthCode,
                         .userId = from->userId};
}

template <class Result>
Routine GoogleSignInBridge::Serve(Shared<GoogleSignInBridgeRequest<Result>> request,
                                  Shared<GoogleSignInBridgeRequest<Result>> GoogleSignInBridge::* pending,
                                  Delegate<bool()> start, float timeout) {
    *request = {};
    while (this->*pending) {
        co_await NextFrame();
    }
    this->*pending = request;  // Where the answer looks for it.
    if (!start()) {
        request->canceled = true;
    }
    const float asked = Time::Real();
    while (!request->done && !request->canceled) {
        if (timeout > 0 && Time::Real() - asked > timeout) {
            GiveUp(*request);
            break;
        }
        co_await NextFrame();
    }
    request->done = true;
    this->*pending = nullptr;
}

bool GoogleSignInBridge::StartConnecting() {
    if (_connectionIsSuspended || PluginIsConnected()) {
        return false;
    }
    PluginConnect();
    return true;
}

void GoogleSignInBridge::OnGoogleConnected() {
    _connectionIsSuspended = false;
    if (_pendingConnectRequest) {
        _pendingConnectRequest->result = ConnectResult{};
        _pendingConnectRequest->done = true;
    }
}

void GoogleSignInBridge::OnGoogleConnectionSuspended(const std::string& /*payload*/) {
    _connectionIsSuspended = true;
}

void GoogleSignInBridge::OnGoogleConnectionFailed(const std::string& payload) {
    if (!_pendingConnectRequest) {
        return;
    }
    const std::optional<Value> object = ReadObject(payload);
    if (const char* unusable = UnusableAnswer(payload, object)) {
        _pendingConnectRequest->result = Failure<ConnectResult>(unusable);
    } else {
        const ConnectionFailedPayload failure{.errorMessage = TextIn(*object, "errorMessage"),
                                              .errorCode = NumberIn(*object, "errorCode")};
        _pendingConnectRequest->result =
            ConnectResult{.errorMessage = failure.errorMessage, .errorCode = failure.errorCode};
    }
    _pendingConnectRequest->done = true;
}

void GoogleSignInBridge::OnGoogleSignInResultReceived(const std::string& payload) {
    if (!_pendingSignInRequest) {
        return;
    }
    const std::optional<Value> object = ReadObject(payload);
    if (const char* unusable = UnusableAnswer(payload, object)) {
        _pendingSignInRequest->result = Failure<GoogleSignInResult>(unusable);
    } else {
        const Value& profile = (*object)["profile"];
        _pendingSignInRequest->result = ToGoogleSignInResult(
            SignInResultReceivedPayload{.profile = profile.IsMap() ? std::optional(ReadProfile(profile)) : std::nullopt,
                                        .errorMessage = TextIn(*object, "errorMessage"),
                                        .errorCode = NumberIn(*object, "errorCode")});
    }
    _pendingSignInRequest->done = true;
}

void GoogleSignInBridge::OnGoogleSignedOut() {
    if (_pendingSignOutRequest) {
        _pendingSignOutRequest->done = true;
    }
}

}  // namespace zemlin

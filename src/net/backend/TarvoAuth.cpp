#include "net/backend/TarvoAuth.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/text/Format.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/account/TarvoTag.h"
#include "net/backend/ResponseLimits.h"
#include "net/backend/TarvoAuthRequestExtensions.h"
#include "net/backend/TarvoWebClient.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/ResponseExtensions.h"
#include "storage/logging/QuexDebug.h"
#include "storage/objects/Storage.h"

namespace zemlin {
namespace {

constexpr const char* LOG_PREFIX = "[TarvoAuth] ";
constexpr int MONTHS_PER_YEAR = 12;

void LogError(const std::string& text) {
    QuexDebug::LogError(LOG_PREFIX + text);
}

Backend::Error HttpError(const IRequest& request, std::string message) {
    return {.category = EnumName(ErrorCategory::HTTP),
            .code = request.response() ? request.response()->status() : 0,
            .message = std::move(message)};
}

/// Has the result of a successful call, or else an error: the server's if it gave one.
template <class T>
ServiceResponse<T> ReadReply(const IRequest& request, const IJsonSerializer& serializer, const char* failureLead) {
    ServiceResponse<T> reply;
    if (request.response()) {
        TryParseJson(*request.response(), reply, serializer);
    }
    if (request.isSuccessful() && reply.result) {
        return {.result = reply.result};
    }
    return {.error = reply.error.value_or(HttpError(request, failureLead + request.statusMessage()))};
}

/// The tag itself stays out of the log: it may hold anything.
std::string RefusedTagMessage(std::string_view tag) {
    return Format(
        "Authenticate request failed: the account tag of {0} characters is not a name of 1 to {1} letters "
        "and digits",
        tag.size(), MAX_TARVO_TAG_LENGTH);
}

DateTime ExpiryOnDeviceClock(DateTime serverExpiry, const Headers& replyHeaders) {
    const DateTime now = CDateTime::UtcNow();
    DateTime expiry = serverExpiry.ToUtc();
    try {
        expiry -= Duration::Seconds(TarvoAuth::TIME_TOLERANCE);
        expiry -= replyHeaders.Get("Date", now, false).ToUtc() - now;
    } catch (const ArgumentRangeError&) {
        // A date at the edge of the calendar stays as far as it got.
    }
    if (expiry < now) {
        LogError("Access token expire time returned by server is in the past. This is an error.");
        return now.PlusMonths(MONTHS_PER_YEAR);  // In effect, until a service refuses the token.
    }
    return expiry;
}

}  // namespace

void PersistentAuthData::Describe(TypeBuilder<PersistentAuthData>& type) {
    type.Field("loginToken", &PersistentAuthData::loginToken)
        .Field("state", &PersistentAuthData::state)
        .Field("expires", &PersistentAuthData::expires)
        .Field("tarvoId", &PersistentAuthData::tarvoId)
        .Field("tarvoTag", &PersistentAuthData::tarvoTag)
        .Field("signatures", &PersistentAuthData::signatures);
}

void AccessTokenResult::Describe(TypeBuilder<AccessTokenResult>& type) {
    type.Field("accessToken", &AccessTokenResult::accessToken)
        .Field("tarvoId", &AccessTokenResult::tarvoId)
        .Field("tarvoTag", &AccessTokenResult::tarvoTag)
        .Field("expires", &AccessTokenResult::expires);
}

void TarvoAuth::TempCode::Describe(TypeBuilder<TempCode>& type) {
    type.Field("code", &TempCode::code).Field("expires", &TempCode::expires);
}

TarvoAuth::TarvoAuth(const std::optional<WebAddress>& baseUri, Shared<IStorage> storage, bool anonymousAllowed,
                     Shared<IJsonSerializer> jsonSerializer,
                     const std::vector<Shared<ITarvoAuthPlatform>>& signInPlatforms)
    : allowAnonymous(anonymousAllowed), _storage(std::move(storage)), _jsonSerializer(std::move(jsonSerializer)) {
    if (!baseUri) {
        throw NullArgumentError("baseUri");
    }
    if (!_storage) {
        throw NullArgumentError("storage");
    }
    if (!_jsonSerializer) {
        throw NullArgumentError("jsonSerializer");
    }
    RequireHttps(*baseUri);
    _baseUri = *baseUri;
    for (const Shared<ITarvoAuthPlatform>& platform : signInPlatforms) {
        AddPlatform(platform);
    }
    Load();
}

TarvoAuthState TarvoAuth::state() {
    if (_data.state == TarvoAuthState::Authorized && _data.expires < CDateTime::UtcNow()) {
        _data.state = TarvoAuthState::Expired;
    }
    return _data.state;
}

RoutineHandle TarvoAuth::AuthenticateAsync(AuthenticateCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(Authenticate(std::move(completeHandler)));
}

void TarvoAuth::Invalidate() {
    if (state() != TarvoAuthState::Authorized) {
        QuexDebug::LogWarningFormat("{0}Invalidate called when not Authorized. This has no effect.", LOG_PREFIX);
        return;
    }
    _data.state = TarvoAuthState::Invalid;
    Save();
}

void TarvoAuth::Reset() {
    temporaryCode.clear();
    _data = {};
    Save();
}

void TarvoAuth::AddPlatform(Shared<ITarvoAuthPlatform> platform) {
    _platforms[platform->name()] = platform;
}

std::vector<Shared<ITarvoAuthPlatform>> TarvoAuth::platforms() const {
    std::vector<Shared<ITarvoAuthPlatform>> all;
    for (const auto& [name, platform] : _platforms) {
        all.push_back(platform);
    }
    return all;
}

RoutineHandle TarvoAuth::DetachPlatformsAsync(std::vector<std::string> platformsToDetach,
                                              DetachPlatformsCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(DetachPlatforms(std::move(platformsToDetach), std::move(completeHandler)));
}

RoutineHandle TarvoAuth::GenerateTemporaryCodeAsync(GenerateTemporaryCodeCompleteHandler completeHandler) {
    return CoroutineUtil::StartCoroutine(GenerateTemporaryCode(std::move(completeHandler)));
}

Routine TarvoAuth::Authenticate(AuthenticateCompleteHandler completeHandler) {
    while (state() == TarvoAuthState::Authenticating) {
        co_await NextFrame();
    }
    std::vector<RoutineHandle> updates;
    for (const Shared<ITarvoAuthPlatform>& platform : platforms()) {
        updates.push_back(platform->UpdateAsync());
    }
    co_await CoroutineUtil::WaitForAll(std::move(updates));
    // Another log-in may have begun during the updates, and two would create two accounts.
    while (state() == TarvoAuthState::Authenticating) {
        co_await NextFrame();
    }

    std::optional<Backend::Error> error;
    if (!CanAuthenticate()) {
        error = {.category = EnumName(ErrorCategory::TarvoAuth),
                 .code = GetErrorCode(TarvoAuthError::NoPlatformsLoggedIn),
                 .message = "Could not authenticate, because user is not logged in to any of the supported platforms"};
        Save();
    } else if (!IsCachedTokenValid()) {
        const Shared<IRequest> request = CreateLoginRequest();
        Signatures signatures = CurrentSignatures();
        _data.state = TarvoAuthState::Authenticating;
        co_await SendAsync(request);
        error = HandleLoginResult(*request, std::move(signatures));
    }
    completeHandler(state() == TarvoAuthState::Authorized, error);
}

Routine TarvoAuth::DetachPlatforms(std::vector<std::string> names, DetachPlatformsCompleteHandler completeHandler) {
    if (names.empty()) {
        co_return;
    }
    if (state() != TarvoAuthState::Authorized) {
        LogError("DetachPlatformsAsync: Not authorized.");
        co_return;
    }
    const Value body = ValueMap{{"detach", ValueList(names.begin(), names.end())}};
    const Shared<IRequest> request = WithTarvoAuth(CreatePost(API_DETACH), *this);
    co_await SendAsync(WithJsonContent(request, body, *_jsonSerializer));

    const auto reply = ReadReply<AccessTokenResult>(*request, *_jsonSerializer, "Detach request failed: ");
    if (reply.result) {
        _data.loginToken = reply.result->accessToken;
        for (const std::string& name : names) {
            _data.signatures.erase(name);
        }
        Save();
    } else {
        LogError("DetachPlatformsAsync: " + reply.error->message);
    }
    completeHandler(!reply.error, reply.error);
}

Routine TarvoAuth::GenerateTemporaryCode(GenerateTemporaryCodeCompleteHandler completeHandler) {
    if (state() != TarvoAuthState::Authorized) {
        LogError("GenerateTemporaryCodeAsync: Not authorized.");
        co_return;
    }
    const Shared<IRequest> request = WithTarvoAuth(CreatePost(API_GENERATE_TEMPORARY_CODE), *this);
    co_await SendAsync(request);

    const auto reply = ReadReply<TempCode>(*request, *_jsonSerializer, "Generate temporary code request failed: ");
    if (reply.result) {
        temporaryCode = reply.result->code;
    } else {
        LogError("GenerateTemporaryCodeAsync: " + reply.error->message);
    }
    completeHandler(reply.result, reply.error);
}

bool TarvoAuth::CanAuthenticate() const {
    return allowAnonymous ||
           std::ranges::any_of(platforms(), [](const auto& platform) { return platform->value().has_value(); });
}

bool TarvoAuth::IsCachedTokenValid() {
    return state() == TarvoAuthState::Authorized && !_data.loginToken.empty() &&
           std::none_of(_platforms.begin(), _platforms.end(),
                        [this](const auto& entry) { return HasChangedUser(entry.first, *entry.second); });
}

bool TarvoAuth::HasChangedUser(const std::string& name, const ITarvoAuthPlatform& platform) const {
    const auto stored = _data.signatures.find(name);
    return platform.signature() != (stored == _data.signatures.end() ? std::nullopt : std::optional(stored->second));
}

TarvoAuth::Signatures TarvoAuth::CurrentSignatures() const {
    Signatures signatures;
    for (const auto& [name, platform] : _platforms) {
        if (const auto signature = platform->signature(); signature && platform->value()) {
            signatures[name] = *signature;
        }
    }
    return signatures;
}

Shared<IRequest> TarvoAuth::CreatePost(const char* path) const {
    return WithMaxResponseSize(TarvoWebClient::CreatePost(ResolveEndpoint(_baseUri, path)), ResponseLimits::ACCOUNTS);
}

Shared<IRequest> TarvoAuth::CreateLoginRequest() const {
    const bool knowsAccount = !_data.tarvoId.empty();
    ValueMap body;
    if (knowsAccount) {
        body.Set(TARVO_ID_KEY, _data.tarvoId);
    } else if (!temporaryCode.empty()) {
        body.Set(TEMPORARY_CODE_KEY, temporaryCode);
    }
    for (const auto& [name, platform] : _platforms) {
        const auto identity = platform->value();
        if (identity && (!knowsAccount || HasChangedUser(name, *platform))) {
            ValueMap& members = body.Set(name, ValueMap()).AsMap();
            for (const auto& [key, text] : *identity) {
                members.Set(key, text);
            }
        }
    }
    if (body.IsEmpty()) {
        return CreatePost(API_CREATE);
    }
    return WithJsonContent(CreatePost(API_LOGIN), Value(std::move(body)), *_jsonSerializer);
}

std::optional<Backend::Error> TarvoAuth::HandleLoginResult(const IRequest& request, Signatures signatures) {
    auto reply = ReadReply<AccessTokenResult>(request, *_jsonSerializer, "Authenticate request failed: ");
    if (reply.result && !IsValidTarvoTag(reply.result->tarvoTag)) {  // The account's save file is named after it.
        reply = {.error = HttpError(request, RefusedTagMessage(reply.result->tarvoTag))};
        LogError(reply.error->message);
    }
    if (reply.result) {
        _data = {.loginToken = reply.result->accessToken,
                 .state = TarvoAuthState::Authorized,
                 .expires = ExpiryOnDeviceClock(reply.result->expires, request.response()->headers()),
                 .tarvoId = reply.result->tarvoId,
                 .tarvoTag = reply.result->tarvoTag,
                 .signatures = std::move(signatures)};
    } else {
        _data.state = TarvoAuthState::Error;
    }
    Save();
    return reply.error;
}

void TarvoAuth::Load() {
    try {
        if (_storage->ItemExists(STORAGE_KEY)) {
            _data = _storage->Load<PersistentAuthData>(STORAGE_KEY);
        }
    } catch (const std::exception& error) {
        LogError("Load error: " + DescribeError(error));
    }
    if (!_data.tarvoTag.empty() && !IsValidTarvoTag(_data.tarvoTag)) {
        LogError(
            Format("Load error: the stored account tag of {0} characters is not a name, so the account logs in "
                   "anew",
                   _data.tarvoTag.size()));
        _data = {};
    }
    if (_data.state == TarvoAuthState::Authenticating) {
        _data.state = TarvoAuthState::None;  // That log-in ended with its process, and must not be waited for.
    }
}

void TarvoAuth::Save() {
    try {
        _storage->SavePrivate(STORAGE_KEY, _data);
    } catch (const std::exception& error) {
        LogError("Save error: " + DescribeError(error));
    }
}

}  // namespace zemlin

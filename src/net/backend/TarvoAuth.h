#pragma once

#include <vector>

#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/time/DateTime.h"
#include "net/backend/ITarvoAuth.h"

namespace zemlin {

class IStorage;

struct PersistentAuthData {
    using Signatures = OrderedMap<std::string, std::string>;

    static void Describe(TypeBuilder<PersistentAuthData>& type);

    std::string loginToken;
    TarvoAuthState state = TarvoAuthState::None;
    DateTime expires = DateTime::Min().WithKind(DateKind::Utc);  ///< By the device's clock.
    std::string tarvoId;
    std::string tarvoTag;
    Signatures signatures;  ///< Of the platforms that were signed in at the last log-in, by name.
};

struct AccessTokenResult {
    static void Describe(TypeBuilder<AccessTokenResult>& type);

    std::string accessToken;
    std::string tarvoId;
    std::string tarvoTag;
    DateTime expires;  ///< By the server's clock.
};

/// The player's account on the account service, and the token that proves it. It logs in with the identities of the
/// sign-in platforms, keeps the token in a file, and logs in again once that expires, is refused, or a platform's user
/// changes. Main thread only.
class TarvoAuth : public ITarvoAuth {
public:
    /// Lets another installation log in to this account.
    struct TempCode {
        static void Describe(TypeBuilder<TempCode>& type);

        std::string code;
        DateWithOffset expires;
    };

    using DetachPlatformsCompleteHandler = Callback<bool, const std::optional<Backend::Error>&>;
    using GenerateTemporaryCodeCompleteHandler = Callback<Shared<TempCode>, const std::optional<Backend::Error>&>;

    static constexpr const char* STORAGE_KEY = "tarvoauth";
    static constexpr const char* TARVO_ID_KEY = "tarvoId";
    static constexpr const char* TEMPORARY_CODE_KEY = "temporaryCode";
    static constexpr double TIME_TOLERANCE = 60;  ///< Seconds by which a token is renewed early.
    static constexpr const char* API_CREATE = "api/v3/user/create";
    static constexpr const char* API_LOGIN = "api/v3/user/login";
    static constexpr const char* API_DETACH = "api/v3/user/detach";
    static constexpr const char* API_GENERATE_TEMPORARY_CODE = "api/v3/user/generatetemporarycode";

    /// Throws `InvalidOperationError` unless the address is HTTPS.
    TarvoAuth(const std::optional<WebAddress>& baseUri, Shared<IStorage> storage, bool anonymousAllowed,
              Shared<IJsonSerializer> jsonSerializer, const std::vector<Shared<ITarvoAuthPlatform>>& signInPlatforms);

    const std::string& tarvoTag() const override { return _data.tarvoTag; }
    const std::string& accessToken() const override { return _data.loginToken; }
    TarvoAuthState state() override;
    RoutineHandle AuthenticateAsync(AuthenticateCompleteHandler completeHandler) override;
    void Invalidate() override;
    /// Forgets the account.
    void Reset();

    void AddPlatform(Shared<ITarvoAuthPlatform> platform);
    void RemovePlatform(const std::string& platformKey) { _platforms.erase(platformKey); }
    bool HasPlatform(const std::string& platformKey) const { return _platforms.contains(platformKey); }
    std::vector<Shared<ITarvoAuthPlatform>> platforms() const;

    // Unless the account is authorized, these log an error and never call their handler.
    RoutineHandle DetachPlatformsAsync(std::vector<std::string> platformsToDetach,
                                       DetachPlatformsCompleteHandler completeHandler);
    RoutineHandle GenerateTemporaryCodeAsync(GenerateTemporaryCodeCompleteHandler completeHandler);

    std::string temporaryCode;  ///< Sent at log-in while no account is known.
    bool allowAnonymous;        ///< Whether to log in with no platform signed in.

private:
    using Signatures = PersistentAuthData::Signatures;

    Routine Authenticate(AuthenticateCompleteHandler completeHandler);
    Routine DetachPlatforms(std::vector<std::string> names, DetachPlatformsCompleteHandler completeHandler);
    Routine GenerateTemporaryCode(GenerateTemporaryCodeCompleteHandler completeHandler);

    bool CanAuthenticate() const;
    bool IsCachedTokenValid();
    bool HasChangedUser(const std::string& name, const ITarvoAuthPlatform& platform) const;
    Signatures CurrentSignatures() const;
    Shared<IRequest> CreatePost(const char* path) const;
    Shared<IRequest> CreateLoginRequest() const;
    std::optional<Backend::Error> HandleLoginResult(const IRequest& request, Signatures signatures);

    void Load();
    void Save();

    WebAddress _baseUri;
    Shared<IStorage> _storage;
    Shared<IJsonSerializer> _jsonSerializer;
    OrderedMap<std::string, Shared<ITarvoAuthPlatform>> _platforms;
    PersistentAuthData _data;
};

}  // namespace zemlin

#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Routine.h"
#include "net/backend/ServiceResponse.h"

namespace zemlin {

ENGINE_ENUM(TarvoAuthState, None, Authenticating, Authorized, Error, Invalid, Expired);

/// The codes of the category "TarvoAuth". Only `NoPlatformsLoggedIn` is made on the device.
ENGINE_ENUM(TarvoAuthError, Unknown = 0, NoPlatformsLoggedIn = 1, UserNotFound = 1000, InvalidFacebookToken = 1001,
            InvalidAppIdentifier = 1003, FacebookAccountMismatch = 1005, InvalidTarvoId = 1007, InvalidRequest = 1008,
            FacebookAccountAlreadyUsed = 1009, InvalidGoogleIdToken = 1010, GameCenterPublicKeyError = 1011,
            InvalidGameCenterSignature = 1012, GameCenterAccountAlreadyUsed = 1013, GameCenterAccountMismatch = 1014,
            GoogleAccountAlreadyUsed = 1015, GoogleAccountMismatch = 1016, AmbiguousCredentials = 1017,
            InternalError = 1018, Timeout = 1019, InvalidTemporaryCode = 1020, InvalidTarvoAuthToken = 1100,
            AppIdentifierMismatch = 1103, AccessTokenExpired = 1110);

inline TarvoAuthError GetTarvoAuthError(const Backend::Error& error) {
    const auto member = static_cast<TarvoAuthError>(error.code);
    const bool isKnown = error.GetErrorCategory() == ErrorCategory::TarvoAuth && IsEnumMember(member);
    return isKnown ? member : TarvoAuthError::Unknown;
}

constexpr int GetErrorCode(TarvoAuthError member) {
    return static_cast<int>(member);
}

/// Is told whether the account is authorized. Even then there is an error if no platform is signed in any more.
using AuthenticateCompleteHandler = Callback<bool, const std::optional<Backend::Error>&>;

/// An account, as the services that need its token see it.
class ITarvoAuth : public Object {
public:
    /// The account's public name. Safe as part of a file name.
    virtual const std::string& tarvoTag() const = 0;
    virtual const std::string& accessToken() const = 0;
    virtual TarvoAuthState state() = 0;
    virtual RoutineHandle AuthenticateAsync(AuthenticateCompleteHandler completeHandler) = 0;
    /// For when a service has refused the token.
    virtual void Invalidate() = 0;
};

/// A native sign-in that vouches for the player. It has no value or signature while nobody is signed in.
class ITarvoAuthPlatform : public Object {
public:
    using Identity = OrderedMap<std::string, std::string>;

    virtual std::string name() const = 0;
    virtual std::optional<Identity> value() const = 0;
    /// Changes whenever the identity does.
    virtual std::optional<std::string> signature() const = 0;
    /// Ends when the identity is current.
    virtual RoutineHandle UpdateAsync() = 0;
};

}  // namespace zemlin

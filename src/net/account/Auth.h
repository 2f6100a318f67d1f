#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/ServiceResponse.h"

namespace zemlin {

class NativeLogin;
class TarvoAuth;

/// Signs the player in: first with the platform's own account (Google on Android, Game Center on iOS), then to the
/// backend account, whose tag names the player's cloud save. Not on a Kindle. Raises `authenticated` after each
/// successful login. Main thread only.
class Auth : public Object {
public:
    /// The outcome of one backend login.
    struct AuthResult {
        bool success = false;
        std::optional<Backend::Error> error;
    };

    static constexpr ConfigValue DEFAULT_AUTH_BASE_URL = ServiceAddresses::ACCOUNTS;
    /// The downloaded setting that replaces the default address.
    static constexpr const char* ONLINESETTINGS_AUTH_URL_KEY = "tarvoauth_url";
    static constexpr bool ALLOW_ANONYMOUS_IN_EDITOR = true;
    /// What is stored once the player cancels a platform's sign-in prompt. Raising it prompts everyone again.
    static constexpr int LOGIN_VERSION = 1;

    /// After each successful login.
    static inline constinit Event<> authenticated;

    static Auth& instance();
    static bool IsSupported();

    /// Null on a Kindle, where nothing starts. Unless the player asked for it, a silent sign-in comes first, and the
    /// platform's prompt shows only to one who never cancelled it and saves to the cloud.
    static RoutineHandle Init(bool userActivated);
    /// Leaves the backend account alone.
    static RoutineHandle SignOut();
    /// Forgets the backend account, so that the next login starts afresh.
    static void Reset();
    static void CreateTarvoAuth();

    /// Empty unless authorized.
    static std::string tarvoTag();
    static bool isInitialized();
    static bool isAuthorized();
    static bool isLoggedIn();
    static std::string displayName();
    /// Null until created.
    static Shared<TarvoAuth> tarvoAuth();

    static void DeleteTarvoAuthDebug();

    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogError(std::string_view message, const Object* context = nullptr);

    /// Only in the editor may the backend login go ahead without a platform.
    bool allowAnonymous() const;
    Event<>& authenticatedEvent() { return authenticated; }

    Routine InitRoutine(bool allowSilentSignIn, bool allowSignInPrompt);
    Routine InitNativeAndLoginAsync(bool allowSilentSignIn, bool allowSignInPrompt);
    Routine LogoutAsync();
    void InitTarvoAuth();
    void OnUserCanceledLogin();

private:
    /// Raises `authenticated` if it succeeds.
    Routine Authenticate(Shared<TarvoAuth> account, Shared<AuthResult> result);

    Shared<NativeLogin> _native;
    Shared<TarvoAuth> _tarvoAuth;
};

}  // namespace zemlin

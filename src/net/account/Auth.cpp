/*
 * Signs in in two steps, as coroutines: the platform login runs first, and its outcome decides
 * whether the backend account is authenticated or reset. The static functions work on one shared
 * instance, whose `_native` and `_tarvoAuth` start null. `InitRoutine` fills both, while
 * `CreateTarvoAuth` makes the backend account alone. The tag, the name and the state queries
 * answer empty or false until both exist.
 */
#include "net/account/Auth.h"

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/backend/TarvoAuth.h"
#include "net/device/DeviceUtility.h"
#include "net/signin/NativeLogin.h"
#include "net/signin/gamecenter/GameCenterPlugin.h"
#include "net/signin/gamecenter/GameCenterTarvoAuthPlatform.h"
#include "net/signin/google/GoogleSignInPlugin.h"
#include "net/signin/google/GoogleTarvoAuthPlatform.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"

namespace zemlin {

namespace {

struct State {
    Shared<Auth> auth = MakeShared<Auth>();
};

// Being `constinit`, the holder is ready before any dynamic initializer runs, so `instance()` does
// not depend on the order in which source files are initialized.
constinit FirstUse<State> state;

/// The platform and the stored account disagree about who the player is. Without the stored account, the platform's
/// own one is used.
bool IsAccountConflict(const std::optional<Backend::Error>& error) {
    // The category is compared first, because a code has its meaning only within its own category.
    if (!error || error->GetErrorCategory() != ErrorCategory::TarvoAuth) {
        return false;
    }
    const int code = error->code;
    // Takes in every code from the first to the last, so an enumerator placed between these two
    // counts as a conflict as well.
    return code >= GetErrorCode(TarvoAuthError::GameCenterAccountAlreadyUsed) &&
           code <= GetErrorCode(TarvoAuthError::GoogleAccountMismatch);
}

}  // namespace

Auth& Auth::instance() {
    return *state->auth;
}

bool Auth::IsSupported() {
    return !DeviceUtility::isKindleDevice();
}

RoutineHandle Auth::Init(bool userActivated) {
    if (!IsSupported()) {
        return {};
    }
    const bool allowSilentSignIn = !userActivated;
    // With `LOGIN_VERSION` 1, a player who cancelled has 1 stored and gets no automatic prompt.
    // Raised to 2, it differs from the stored 1 and the prompt returns, unless cloud saving is
    // opted out. A request by the player skips both tests.
    const bool allowSignInPrompt = userActivated || (UserSave::nativeLoginCanceledVersion() != LOGIN_VERSION &&
                                                     !PreferencesSave::cloudSaveOptedOut());
    return CoroutineUtil::StartCoroutine(instance().InitRoutine(allowSilentSignIn, allowSignInPrompt));
}

RoutineHandle Auth::SignOut() {
    return CoroutineUtil::StartCoroutine(instance().LogoutAsync());
}

void Auth::Reset() {
    Auth& self = instance();
    if (self._tarvoAuth && !PlatformManager::IsEditor()) {
        self._tarvoAuth->Reset();
    }
    // `InitTarvoAuth` builds a new account only while this is null. In the editor, this is all
    // that a reset does.
    self._tarvoAuth = nullptr;
}

void Auth::CreateTarvoAuth() {
    if (IsSupported()) {
        instance().InitTarvoAuth();
    }
}

std::string Auth::tarvoTag() {
    return isAuthorized() ? instance()._tarvoAuth->tarvoTag() : "";
}

bool Auth::isInitialized() {
    // `CreateTarvoAuth` alone does not make this true, since only a login creates `_native`.
    return instance()._tarvoAuth && instance()._native;
}

bool Auth::isAuthorized() {
    return isInitialized() && instance()._tarvoAuth->state() == TarvoAuthState::Authorized;
}

bool Auth::isLoggedIn() {
    return isInitialized() && instance()._native->isLoggedIn();
}

std::string Auth::displayName() {
    return isInitialized() ? instance()._native->displayName() : "";
}

Shared<TarvoAuth> Auth::tarvoAuth() {
    return instance()._tarvoAuth;
}

void Auth::DeleteTarvoAuthDebug() {
    if (!Globals::DEBUG) {
        QuexDebug::LogError("DEBUG is not enabled - you cannot delete files with current project settings!");
        return;
    }
    const std::string path = Paths::Combine(DeviceUtility::GetUserDataPath(), TarvoAuth::STORAGE_KEY);
    if (Files::Exists(path)) {
        Files::Delete(path);
    }
}

void Auth::LogError(std::string_view message, const Object* context) {
    QuexDebug::LogError(std::string("[Auth] ").append(message), context);
}

bool Auth::allowAnonymous() const {
    return ALLOW_ANONYMOUS_IN_EDITOR && PlatformManager::IsEditor();
}

Routine Auth::InitRoutine(bool allowSilentSignIn, bool allowSignInPrompt) {
    // Has to finish first: `isLoggedIn` below depends on its outcome.
    co_await InitNativeAndLoginAsync(allowSilentSignIn, allowSignInPrompt);
    InitTarvoAuth();
    const Shared<TarvoAuth> account = _tarvoAuth;  // A reset may drop it while the login runs.
    if (!account) {
        co_return;
    }
    // Without a platform login the backend account is not kept either, so the tag of an earlier
    // player cannot stay in use.
    if (!_native->isLoggedIn()) {
        account->Reset();
        co_return;
    }
    const auto first = MakeShared<AuthResult>();
    co_await Authenticate(account, first);
    // Only a conflict is worth a second try, and there is just one. Any other failure leaves the
    // account as it is.
    if (!first->success && IsAccountConflict(first->error)) {
        account->Reset();
        co_await Authenticate(account, MakeShared<AuthResult>());
    }
}

Routine Auth::InitNativeAndLoginAsync(bool allowSilentSignIn, bool allowSignInPrompt) {
    // Created once and kept, so that repeated logins do not add the cancel handler again.
    if (!_native) {
        _native = MakeShared<NativeLogin>();
        _native->userCanceledLogin.Add(this, &Auth::OnUserCanceledLogin);
    }
    co_await _native->LoginAsync(allowSilentSignIn, allowSignInPrompt);
}

Routine Auth::LogoutAsync() {
    if (_native) {
        co_await _native->LogoutAsync();
    }
}

// Both parameters are taken by value, so the coroutine keeps them alive while it is suspended. The
// callback shares `result`, which reads as a failure until it is filled.
Routine Auth::Authenticate(Shared<TarvoAuth> account, Shared<AuthResult> result) {
    co_await account->AuthenticateAsync(
        Unowned([result](bool success, const std::optional<Backend::Error>& error) { *result = {success, error}; }));
    if (result->success) {
        authenticated.Raise();
    }
}

void Auth::InitTarvoAuth() {
    // Repeated calls keep the present account and its state.
    if (_tarvoAuth) {
        return;
    }
    const auto serializer = MakeShared<TarvoSerializer>();
    const auto storage =
        MakeShared<JsonFileStorage>(MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath()), serializer);
    const std::string baseUrl =
        Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_AUTH_URL_KEY, DEFAULT_AUTH_BASE_URL.Get());
    try {
        // If the constructor throws, `_tarvoAuth` stays null, `InitRoutine` ends quietly and a
        // later call tries again.
        _tarvoAuth = MakeShared<TarvoAuth>(WebAddress::TryParse(baseUrl), storage, allowAnonymous(), serializer,
                                           std::vector<Shared<ITarvoAuthPlatform>>());
    } catch (const Error& error) {
        LogError(Format("No account service at \"{0}\": {1}", baseUrl, error.what()));
        return;
    }
    if (GoogleSignInPlugin::isSupported()) {
        _tarvoAuth->AddPlatform(MakeShared<GoogleTarvoAuthPlatform>());
    }
    if (GameCenterPlugin::isSupported()) {
        _tarvoAuth->AddPlatform(MakeShared<GameCenterTarvoAuthPlatform>());
    }
}

void Auth::OnUserCanceledLogin() {
    // Stops the prompt in later automatic calls of `Init`, but not in those the player asks for.
    UserSave::SetNativeLoginCanceledVersion(LOGIN_VERSION);
}

}  // namespace zemlin

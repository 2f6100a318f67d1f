/*
 * Picks one login service for the platform and puts a single interface in front of it. The service
 * may be null, and then the player is never logged in and both routines merely pass a frame.
 * Logging in and out run as coroutines whose handles go to the caller, and the result is read from
 * `isLoggedIn` afterwards.
 */
#include "net/signin/NativeLogin.h"

#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/signin/EditorLogin.h"
#include "net/signin/GameCenterLogin.h"
#include "net/signin/GoogleLogin.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

Shared<ILoginService> ServiceOfThisPlatform() {
    // Comes before the switch, so a simulated login wins in the editor whatever platform `Get`
    // reports.
    if (PlatformManager::IsEditor() && NativeLogin::SIMULATE_IN_EDITOR) {
        return MakeShared<EditorLogin>();
    }
    switch (PlatformManager::Get()) {
        case PlatformKind::iOS:
            return MakeShared<GameCenterLogin>();
        case PlatformKind::Android:
            return MakeShared<GoogleLogin>();
        default:
            return nullptr;
    }
}

}  // namespace

NativeLogin::NativeLogin() : _service(ServiceOfThisPlatform()) {
    if (_service) {
        _service->userCanceledLogin().Add(this, &NativeLogin::OnUserCanceledLogin);
    }
}

bool NativeLogin::isLoggedIn() const {
    return _service && _service->isLoggedIn();
}

std::string NativeLogin::displayName() const {
    if (!isLoggedIn()) {
        return {};
    }
    // The platform decides here, not the service: if `Get` answers iOS while `EditorLogin` is in
    // use, the name is "EditorAlias" rather than "EditorUser".
    return PlatformManager::Get() == PlatformKind::iOS ? _service->alias() : _service->displayName();
}

RoutineHandle NativeLogin::LoginAsync(bool allowSilentSignIn, bool allowSignInPrompt) {
    return CoroutineUtil::StartCoroutine(LoginRoutine(allowSilentSignIn, allowSignInPrompt));
}

RoutineHandle NativeLogin::LogoutAsync() {
    return CoroutineUtil::StartCoroutine(LogoutRoutine());
}

void NativeLogin::LogError(std::string_view message) {
    QuexDebug::LogError(std::string("[NativeLogin] ").append(message));
}

Routine NativeLogin::LoginRoutine(bool allowSilentSignIn, bool allowSignInPrompt) {
    if (_service) {
        co_await CoroutineUtil::StartCoroutine(_service->Login(allowSilentSignIn, allowSignInPrompt));
    } else {
        // Keeps the routine a coroutine that takes a frame, so waiting on it works the same
        // without a service.
        co_await NextFrame();
    }
}

Routine NativeLogin::LogoutRoutine() {
    if (_service) {
        co_await CoroutineUtil::StartCoroutine(_service->Logout());
    } else {
        co_await NextFrame();
    }
}

}  // namespace zemlin

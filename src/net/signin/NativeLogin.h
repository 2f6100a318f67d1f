#pragma once

#include "net/signin/ILoginService.h"

namespace zemlin {

/// The platform's own sign-in, which comes before the backend's: Google on Android, Game Center on iOS, a simulation
/// in the editor, and none elsewhere. Main thread only.
class NativeLogin : public Object {
public:
    static constexpr bool SIMULATE_IN_EDITOR = true;

    NativeLogin();

    bool isInitialized() const { return static_cast<bool>(_service); }
    bool isLoggedIn() const;
    /// Empty unless logged in. On iOS it is the player's alias.
    std::string displayName() const;

    // Without a strategy, these end after a frame.
    RoutineHandle LoginAsync(bool allowSilentSignIn, bool allowSignInPrompt);
    RoutineHandle LogoutAsync();

    static void Log(std::string_view /*message*/) {}
    static void LogError(std::string_view message);

    Event<> userCanceledLogin;

private:
    Routine LoginRoutine(bool allowSilentSignIn, bool allowSignInPrompt);
    Routine LogoutRoutine();
    void OnUserCanceledLogin() { userCanceledLogin.Raise(); }

    Shared<ILoginService> _service;
};

}  // namespace zemlin

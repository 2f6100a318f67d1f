#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "net/signin/google/IGoogleProfile.h"

namespace zemlin {

class IGoogleSignInBridge;
struct IGoogleConnectResult;

/// One sign-in or sign-out, as a caller asks for it and reads its outcome.
struct GoogleSignInPluginRequest {
    bool silent = false;  ///< Without showing Google's prompt.
    int errorCode = 0;    ///< 0 for success.
    std::string errorMessage;
    GoogleProfileOrNone profile;
};

/// The game's face of Google's sign-in on an Android phone: signs the player in, silently or with Google's prompt, and
/// out, and keeps the profile of whoever is signed in. Every request completes, also where the phone has no sign-in
/// service or its answer holds nothing. Main thread only.
class GoogleSignInPlugin : public Object {
public:
    using ProfileUpdatedHandler = Callback<const GoogleProfileOrNone& /*oldProfile*/, const GoogleProfileOrNone&>;
    using RequestHandler = Callback<const Shared<GoogleSignInPluginRequest>&>;

    static constexpr const char* LOG_PREFIX = "[GoogleSignIn] ";
    /// Where a request ends that the phone's side did not take.
    static constexpr const char* REQUEST_NOT_TAKEN = "The sign-in service did not take the request";
    static constexpr const char* NO_SERVICE = "Google sign-in is not available on this device";

    static bool isSupported();
    /// Makes the instance, once.
    static void Init();
    static bool isInitialized();
    /// Null before `Init`.
    static Shared<GoogleSignInPlugin> instance();

    /// Field by field.
    static bool AreEqual(const GoogleProfileOrNone& a, const GoogleProfileOrNone& b);

    static void LogError(std::string_view message);
    static void Log(std::string_view format, const auto&... arguments) { LogText(Format(format, arguments...)); }

    bool isSignedIn() const { return _profile.has_value(); }
    /// Whether a sign-in or a sign-out has been answered, so that `profile` is known.
    bool profileIsUpdated() const { return _profileIsUpdated; }
    const GoogleProfileOrNone& profile() const { return _profile; }

    // Both the request and the handler may be null. Without a request, the sign-in is not silent.
    RoutineHandle SignIn(Shared<GoogleSignInPluginRequest> request, RequestHandler completionHandler);
    RoutineHandle SignOut(Shared<GoogleSignInPluginRequest> request, RequestHandler completionHandler);

    Event<const GoogleProfileOrNone&, const GoogleProfileOrNone&> profileUpdated;

private:
    GoogleSignInPlugin();

    Routine SignInRoutine(Shared<GoogleSignInPluginRequest> request, RequestHandler handler);
    Routine SignOutRoutine(Shared<GoogleSignInPluginRequest> request, RequestHandler handler);
    /// Leaves the error in `outcome` unless the bridge is connected at its end.
    Routine Connect(Shared<IGoogleConnectResult> outcome);

    void UpdateProfile(const GoogleProfileOrNone& newProfile);
    static void CompleteRequest(Shared<GoogleSignInPluginRequest> request, const RequestHandler& handler,
                                std::string_view context, const GoogleProfileOrNone& profile, int code,
                                std::string message);
    static void LogText(const std::string& text);

    Ref<IGoogleSignInBridge> _bridge;
    std::string _bridgeError = NO_SERVICE;  ///< Why there is no bridge.
    bool _profileIsUpdated = false;
    GoogleProfileOrNone _profile;
};

}  // namespace zemlin

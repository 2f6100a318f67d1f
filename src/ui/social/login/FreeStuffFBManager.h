#pragma once

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The free-stuff screen's entry that logs in to the social network: it shows the entry as loading, pays the one-time
/// reward for logging in, and puts the entry back once a failure has been told. Main thread only.
class FreeStuffFBManager {
public:
    static FreeStuffFBManager& instance();

    void FacebookLoginClicked();
    void FacebookStatusChanged(bool success);
    void OnFacebookLoginResult(bool loggedIn);
    static void QueueFacebookFailSlideIn(Callback<> onFinishCallback);
    void OnFailSlideInFinish();

    static bool facebookLoginRunning() { return _facebookLoginRunning; }

    /// Set by the screen's entry.
    Callback<> setButtonToActiveState;
    Callback<> setButtonToLoadingState;

private:
    static inline constinit bool _facebookLoginRunning = false;
};

}  // namespace zemlin

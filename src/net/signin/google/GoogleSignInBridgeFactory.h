#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class GoogleSignInBridge;

/// Picks the Google sign-in bridge of the platform that the game runs on.
class GoogleSignInBridgeFactory {
public:
    /// Only a phone signs in with Google for real.
    static bool isPlatformSupported();
    /// Null where there is none; the editor gets a simulated one. Throws `NotSupportedError` if the phone's plug-in
    /// can't start.
    static Ref<GoogleSignInBridge> Create();
};

}  // namespace zemlin

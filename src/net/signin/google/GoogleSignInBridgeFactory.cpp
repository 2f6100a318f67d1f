/*
 * Chooses the bridge at run time: the Android one where it is supported, else the simulated one in
 * the editor, else null, so a caller must check what it gets before using it.
 */
#include "net/signin/google/GoogleSignInBridgeFactory.h"

#include "foundation/application/PlatformManager.h"
#include "net/signin/google/AndroidGoogleSignInBridge.h"
#include "net/signin/google/SimulatedGoogleSignInBridge.h"

namespace zemlin {

bool GoogleSignInBridgeFactory::isPlatformSupported() {
    return AndroidGoogleSignInBridge::IsSupported();
}

Ref<GoogleSignInBridge> GoogleSignInBridgeFactory::Create() {
    if (AndroidGoogleSignInBridge::IsSupported()) {
        return AndroidGoogleSignInBridge::Create();
    }
    if (PlatformManager::IsEditor()) {
        return SimulatedGoogleSignInBridge::Create();
    }
    return nullptr;
}

}  // namespace zemlin

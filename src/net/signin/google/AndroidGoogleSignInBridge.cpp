#include "net/signin/google/AndroidGoogleSignInBridge.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(AndroidGoogleSignInBridge);

void AndroidGoogleSignInBridge::Describe(TypeBuilder<AndroidGoogleSignInBridge>& type) {
    type.Base<GoogleSignInBridge>().Namespace("Tarvo.Google.Internal");
}

bool AndroidGoogleSignInBridge::IsSupported() {
    return PlatformManager::Get() == PlatformKind::Android;
}

Ref<AndroidGoogleSignInBridge> AndroidGoogleSignInBridge::Create() {
    const Ref<AndroidGoogleSignInBridge> bridge = PluginUtil::CreateBridgeObject<AndroidGoogleSignInBridge>();
    if (!bridge->PluginInit()) {
        bridge->Dispose();
        throw NotSupportedError(INIT_FAILED);
    }
    return bridge;
}

void AndroidGoogleSignInBridge::WhenCreated() {
    _plugin = NativeObject(NATIVE_CLASS);
}

bool AndroidGoogleSignInBridge::PluginInit() {
    try {
        return _plugin.Call("init", {Owner().Name()}).AsBool();
    } catch (const Error& error) {  // No plug-in on this phone.
        QuexDebug::LogException(error);
        return false;
    }
}

}  // namespace zemlin

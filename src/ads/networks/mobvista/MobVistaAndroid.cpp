/*
 * Carries the bridge's calls to two Java objects: a temporary one starts the network, and the one
 * kept in `_androidBridge` takes everything after that. `Initialize` is what fills
 * `_androidBridge`, so it has to run before the other calls here.
 */
#include "ads/networks/mobvista/MobVistaAndroid.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

void Ignore(MobVistaAndroid&) {}

}  // namespace

ENGINE_REGISTER(MobVistaAndroid);

void MobVistaAndroid::Describe(TypeBuilder<MobVistaAndroid>& type) {
    // The base brings the messages both platforms share; this extra one gets a handler that raises
    // no event, so listeners never hear of it.
    type.Base<MobVistaPlatformBridgeBase>()
        .Namespace("Tarvo.Monetization.MobVista.Internal")
        .Handler("CallBackOnLoaded", &Ignore);
}

void MobVistaAndroid::Initialize(const std::string& appId, const std::string& sdkKey, bool consent) {
    NativeObject(SDK_INIT_CLASS).Call("initialize", {appId, sdkKey, consent});
    _androidBridge = NativeObject(VIDEO_ADS_CLASS);
    _androidBridge.Call("initialize");
}

bool MobVistaAndroid::IsFullScreenAdLoaded(const std::string& placementId) {
    return _androidBridge.Call("isFullScreenAdLoaded", {placementId}).AsBool();
}

void MobVistaAndroid::LoadFullScreenAd(const std::string& placementId) {
    _androidBridge.Call("loadFullScreenAd", {placementId});
}

void MobVistaAndroid::ShowFullScreenAd(const std::string& placementId) {
    _androidBridge.Call("showFullScreenAd", {placementId});
}

void MobVistaAndroid::EnableDebugLogs() {
    _androidBridge.Call("enableDebugLogs");
}

void MobVistaAndroid::DisableDebugLogs() {
    _androidBridge.Call("disableDebugLogs");
}

}  // namespace zemlin

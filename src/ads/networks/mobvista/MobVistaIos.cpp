/*
 * Passes each bridge call on to a function of the native plug-in, found by its name. No native
 * object is kept on this side, so a call needs only its placement id, and later news comes back
 * through the message handlers described by the base.
 */
#include "ads/networks/mobvista/MobVistaIos.h"

#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

// The empty default serves the plug-in functions that take no arguments.
Value Call(std::string_view function, const ValueList& arguments = {}) {
    return NativeObject::CallStatic(MobVistaIos::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

ENGINE_REGISTER(MobVistaIos);

void MobVistaIos::Describe(TypeBuilder<MobVistaIos>& type) {
    type.Base<MobVistaPlatformBridgeBase>().Namespace("Tarvo.Monetization.MobVista.Internal");
}

void MobVistaIos::Initialize(const std::string& appId, const std::string& sdkKey, bool consent) {
    // The network itself is started first and its video part second, the same order as on Android.
    Call("mobVistaSdkPluginInitialize", {appId, sdkKey, consent});
    Call("mobVistaVideoAdsPluginInitialize");
}

bool MobVistaIos::IsFullScreenAdLoaded(const std::string& placementId) {
    return Call("mobVistaVideoAdsPluginIsFullScreenAdLoaded", {placementId}).AsBool();
}

void MobVistaIos::LoadFullScreenAd(const std::string& placementId) {
    Call("mobVistaVideoAdsPluginLoadFullScreenAd", {placementId});
}

void MobVistaIos::ShowFullScreenAd(const std::string& placementId) {
    Call("mobVistaVideoAdsPluginShowFullScreenAd", {placementId});
}

void MobVistaIos::EnableDebugLogs() {
    Call("mobVistaVideoAdsPluginEnableDebugLogs");
}

void MobVistaIos::DisableDebugLogs() {
    Call("mobVistaVideoAdsPluginDisableDebugLogs");
}

}  // namespace zemlin

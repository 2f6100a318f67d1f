/*
 * Links the iOS plug-in library with the shared events. Requests are static calls to the library's
 * functions by name, so no native object is kept between them; answers arrive as messages that the
 * handlers registered here turn into ITapjoyBridge events.
 */
#include "ads/networks/tapjoy/TapjoyIOS.h"

#include "ads/networks/BridgeRelay.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

constexpr bool DEBUG_LOGS_ENABLED = false;

// Adds the library's name to each call, so the callers give only the function and its arguments.
void Call(std::string_view function, const ValueList& arguments) {
    NativeObject::CallStatic(TapjoyIOS::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

ENGINE_REGISTER(TapjoyIOS);

void TapjoyIOS::Describe(TypeBuilder<TapjoyIOS>& type) {
    using Self = TapjoyIOS;
    using I = ITapjoyBridge;
    // The names must match the library's messages exactly, and two differ from Android's:
    // "_callback_onVideoAdError" and "_callback_onVideoAdCompleted". No handler raises
    // onVideoStart here, so a listener that must work on both platforms should rely on
    // onViewDidAppear instead.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.TapjoyPlugin.Internal")
        .Handler("_callback_onConnect", &RaiseWithText<&I::onConnect, Self>)
        .Handler("_callback_onGetFullScreenAdSuccess", &RaiseWithText<&I::onGetFullScreenAdSuccess, Self>)
        .Handler("_callback_onGetFullScreenAdFail", &RaiseWithText<&I::onGetFullScreenAdFail, Self>)
        .Handler("_callback_onViewDidAppear", &RaiseWithText<&I::onViewDidAppear, Self>)
        .Handler("_callback_onViewDidDisappear", &RaiseWithText<&I::onViewDidDisappear, Self>)
        .Handler("_callback_onViewWillAppear", &RaiseWithText<&I::onViewWillAppear, Self>)
        .Handler("_callback_onViewWillDisappear", &RaiseWithText<&I::onViewWillDisappear, Self>)
        .Handler("_callback_onVideoAdError", &RaiseWithText<&I::onVideoError, Self>)
        .Handler("_callback_onVideoAdCompleted", &RaiseBare<&I::onVideoComplete, Self>)
        .Handler("_callback_onSpendPoints", &RaiseWithText<&I::onSpendPoints, Self>)
        .Handler("_callback_onSpendPointsError", &RaiseBare<&I::onSpendPointsError, Self>);
}

void TapjoyIOS::Initialize(const std::string& appID, const std::string& appKey) {
    // The log setting goes first, so that it already applies while the library starts.
    Call("_tapjoyplugin_EnableDebugLogs", {DEBUG_LOGS_ENABLED});
    Call("_tapjoyplugin_Initialize", {appID, appKey});
}

void TapjoyIOS::GetFullScreenAd(const std::string& placement) {
    Call("_tapjoyplugin_GetFullScreenAd", {placement});
}

void TapjoyIOS::ShowFullScreenAd(const std::string& placement) {
    Call("_tapjoyplugin_ShowFullScreenAd", {placement});
}

}  // namespace zemlin

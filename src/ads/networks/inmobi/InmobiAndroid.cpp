/*
 * Passes each bridge call by name to a Java object and registers the handlers through which its
 * messages become events; `Init` must come first, because it makes that object.
 */
#include "ads/networks/inmobi/InmobiAndroid.h"

#include "ads/networks/inmobi/InmobiCallbacks.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(InmobiAndroid);

void InmobiAndroid::Describe(TypeBuilder<InmobiAndroid>& type) {
    type.Base<Component>().Namespace("Tarvo.Monetization.InmobiPlugin.Internal");
    DescribeInmobiCallbacks(type, "callback_onAdDisplayFailed", "callback_didAdInteraction");
}

void InmobiAndroid::Init(const std::string& accountId) {
    if (!_androidBridge) {
        _androidBridge = NativeObject(NATIVE_CLASS);
    }
    // Sent before `init`, so that the setting is in place when the network starts. A repeated
    // `Init` sends both calls again to the same object.
    _androidBridge.Call("setDebugLogsEnabled", {false});
    _androidBridge.Call("init", {accountId});
}

void InmobiAndroid::CacheAd(const std::string& placementId) {
    _androidBridge.Call("cacheAd", {placementId});
}

void InmobiAndroid::ShowAd(const std::string& placementId) {
    _androidBridge.Call("showAd", {placementId});
}

bool InmobiAndroid::HasCachedAd(const std::string& placementId) {
    return _androidBridge.Call("hasCachedAd", {placementId}).AsBool();
}

}  // namespace zemlin

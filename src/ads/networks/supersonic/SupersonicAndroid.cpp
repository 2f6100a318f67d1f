/*
 * Passes the calls of the offer wall and the network's start on to a Java object by method name,
 * and ties the plug-in's callback names to the handlers that raise this class's events. `Init`
 * makes the Java object that the other calls go through, so it has to run first.
 */
#include "ads/networks/supersonic/SupersonicAndroid.h"

#include "data/options/AgeRestriction.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/device/PluginUtil.h"

namespace zemlin {

ENGINE_REGISTER(SupersonicAndroid);

void SupersonicAndroid::Describe(TypeBuilder<SupersonicAndroid>& type) {
    using Self = SupersonicAndroid;
    // The handlers are found by these texts, so a method can be renamed here only if its text
    // stays as the plug-in sends it.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.SupersonicPlugin.Internal")
        .Handler("callback_onInitFinished", &Self::callback_onInitFinished)
        .Handler("callback_onOfferwallAvailable", &Self::callback_onOfferwallAvailable)
        .Handler("callback_onOfferwallOpened", &Self::callback_onOfferwallOpened)
        .Handler("callback_onOfferwallShowFailed", &Self::callback_onOfferwallShowFailed)
        .Handler("callback_onOfferwallAdCredited", &Self::callback_onOfferwallAdCredited)
        .Handler("callback_onGetOfferwallCreditsFailed", &Self::callback_onGetOfferwallCreditsFailed)
        .Handler("callback_onOfferwallClosed", &Self::callback_onOfferwallClosed);
}

Ref<SupersonicAndroid> SupersonicAndroid::CreatePlugin() {
    // The scene object's name is the address the plug-in sends to; under another name the
    // callbacks would not arrive.
    return PluginUtil::CreateBridgeObject<SupersonicAndroid>(CALLBACK_RECEIVER_NAME);
}

void SupersonicAndroid::Init(const std::string& appKey, const std::string& userId) {
    _androidBridge = NativeObject(NATIVE_CLASS);
    _androidBridge.Call("init", {appKey, userId});
    // Sent after "init" and to the same new object; unrestricted players get no segment call.
    if (AgeRestriction::isRestricted()) {
        _androidBridge.Call("setMediationSegment", {MEDIATION_SEGMENT_COPPA});
    }
}

void SupersonicAndroid::ShouldTrackNetworkState(bool track) {
    _androidBridge.Call("shouldTrackNetworkState", {track});
}

void SupersonicAndroid::SetDebugLogsEnabled(bool enabled) {
    _androidBridge.Call("setDebugLogsEnabled", {enabled});
}

void SupersonicAndroid::ShowOfferWall() {
    _androidBridge.Call("showOfferwall");
}

bool SupersonicAndroid::IsOfferWallAvailable() {
    return _androidBridge.Call("isOfferwallAvailable").AsBool();
}

void SupersonicAndroid::GetOfferWallCredits() {
    _androidBridge.Call("getOfferwallCredits");
}

}  // namespace zemlin

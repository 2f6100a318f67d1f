/*
 * Links the Java bridge with the shared events in both directions. Requests become calls by name
 * on one Java object, and messages from Java reach the handlers registered here, which raise the
 * matching ITapjoyBridge events. Initialize must come before every other request, since it makes
 * the object that they all use.
 */
#include "ads/networks/tapjoy/TapjoyAndroid.h"

#include "ads/networks/BridgeRelay.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(TapjoyAndroid);

void TapjoyAndroid::Describe(TypeBuilder<TapjoyAndroid>& type) {
    using Self = TapjoyAndroid;
    using I = ITapjoyBridge;
    // The handler names are the contract with the Java side and must match its messages letter for
    // letter. RaiseBare serves the four events without an argument: video start, video complete
    // and the two points errors. The others pass their text on.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.TapjoyPlugin.Internal")
        .Handler("_callback_onConnect", &RaiseWithText<&I::onConnect, Self>)
        .Handler("_callback_onGetFullScreenAdSuccess", &RaiseWithText<&I::onGetFullScreenAdSuccess, Self>)
        .Handler("_callback_onGetFullScreenAdFail", &RaiseWithText<&I::onGetFullScreenAdFail, Self>)
        .Handler("_callback_onGetOfferWallResponse", &RaiseWithText<&I::onGetOfferWallResponse, Self>)
        .Handler("_callback_onViewDidAppear", &RaiseWithText<&I::onViewDidAppear, Self>)
        .Handler("_callback_onViewDidDisappear", &RaiseWithText<&I::onViewDidDisappear, Self>)
        .Handler("_callback_onViewWillAppear", &RaiseWithText<&I::onViewWillAppear, Self>)
        .Handler("_callback_onViewWillDisappear", &RaiseWithText<&I::onViewWillDisappear, Self>)
        .Handler("_callback_onVideoStart", &RaiseBare<&I::onVideoStart, Self>)
        .Handler("_callback_onVideoError", &RaiseWithText<&I::onVideoError, Self>)
        .Handler("_callback_onVideoComplete", &RaiseBare<&I::onVideoComplete, Self>)
        .Handler("_callback_onEarnedPoints", &RaiseWithText<&I::onEarnedPoints, Self>)
        .Handler("_callback_onGetPoints", &RaiseWithText<&I::onGetPoints, Self>)
        .Handler("_callback_onGetPointsError", &RaiseBare<&I::onGetPointsError, Self>)
        .Handler("_callback_onSpendPoints", &RaiseWithText<&I::onSpendPoints, Self>)
        .Handler("_callback_onSpendPointsError", &RaiseBare<&I::onSpendPointsError, Self>);
}

void TapjoyAndroid::Initialize(const std::string& appID, const std::string& appKey) {
    // A retry after a failed connection finds the object already made and uses it again.
    if (!_androidBridge) {
        _androidBridge = NativeObject(NATIVE_CLASS);
    }
    // Both fields are set before the Initialize call, so that they already hold when the network
    // starts, and they are set again at each retry.
    _androidBridge.SetField("enableDebugLogs", false);
    _androidBridge.SetField("disableAndroidIDAsAnalyticsID", true);
    _androidBridge.Call("Initialize", {appID, appKey});
}

void TapjoyAndroid::SetGdprConsent(bool consent) {
    // Unlike the other method names used here, this one starts with a small letter. Java method
    // names are case-sensitive, so it can't be brought into line with the rest.
    _androidBridge.Call(SET_GDPR_CONSENT_METHOD_NAME, {consent});
}

void TapjoyAndroid::GetFullScreenAd(const std::string& placement) {
    _androidBridge.Call("GetFullScreenAd", {placement});
}

void TapjoyAndroid::ShowFullScreenAd(const std::string& placement) {
    _androidBridge.Call("ShowFullScreenAd", {placement});
}

void TapjoyAndroid::GetOfferWall(const std::string& eventname) {
    // The Java method has another name than the interface's, as has the one behind
    // IsOfferWallReady.
    _androidBridge.Call("RequestOfferWall", {eventname});
}

void TapjoyAndroid::ShowOfferWall() {
    _androidBridge.Call("ShowOfferWall");
}

bool TapjoyAndroid::IsOfferWallReady() {
    // The one request that needs its answer at once: the call's result is read as a bool instead
    // of coming back through an event.
    return _androidBridge.Call("IsOfferWallAvailable").AsBool();
}

void TapjoyAndroid::GetPoints() {
    _androidBridge.Call("GetPoints");
}

void TapjoyAndroid::SpendPoints(int amount) {
    _androidBridge.Call("SpendPoints", {amount});
}

}  // namespace zemlin

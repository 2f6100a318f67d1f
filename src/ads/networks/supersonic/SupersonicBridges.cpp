/*
 * Describes the two platform bridges to the engine and carries out their calls. The Android bridge
 * calls methods on a Java object that it holds, while the iPhone bridge holds nothing and calls
 * functions of a native library by name. Reports come back the other way, through callback names
 * that each `Describe` registers from its platform's table. Both run the same start: the network's
 * init, then the age segment where the player is restricted.
 */
#include "ads/networks/supersonic/SupersonicBridges.h"

#include "data/options/AgeRestriction.h"

namespace zemlin {

ENGINE_REGISTER(ISupersonicPlatformBridge);
ENGINE_REGISTER(SupersonicAndroid);
ENGINE_REGISTER(SupersonicIOS);

// Both bridges name this type as their base in their own `Describe`; it is marked abstract because
// only they can be made.
void ISupersonicPlatformBridge::Describe(TypeBuilder<ISupersonicPlatformBridge>& type) {
    type.Base<Component>().Abstract().Namespace("Tarvo.Monetization.SupersonicPlugin.Internal");
}

// Android.

namespace {

// In the order of the bridge's events.
constexpr const char* ANDROID_CALLBACKS[21] = {
    "callback_onInitFinished",
    "callback_onRewardedVideoAdShowFailed",
    "callback_onRewardedVideoAdOpened",
    "callback_onRewardedVideoAdClosed",
    "callback_onRewardedVideoAvailabilityChanged",
    "callback_onRewardedVideoAdStarted",
    "callback_onRewardedVideoAdEnded",
    "callback_onRewardedVideoAdRewarded",
    "callback_onInterstitialAdReady",
    "callback_onInterstitialAdLoadFailed",
    "callback_onInterstitialAdOpened",
    "callback_onInterstitialAdClosed",
    "callback_onInterstitialAdShowSucceeded",
    "callback_onInterstitialAdShowFailed",
    "callback_onInterstitialAdClicked",
    "callback_onOfferwallAvailable",
    "callback_onOfferwallOpened",
    "callback_onOfferwallShowFailed",
    "callback_onOfferwallAdCredited",
    "callback_onGetOfferwallCreditsFailed",
    "callback_onOfferwallClosed",
};

// Position, not text, links a name to its event, so both tables must keep the same order. Entry 1
// is the failed video show in each, though it ends in "ShowFail" here and "ShowFailed" on Android.
// Swapping two lines would still compile and send reports to the wrong events, and leaving one out
// would shift those after it and end the table with a null pointer.
constexpr const char* IOS_CALLBACKS[21] = {
    "callback_onInitFinished",
    "callback_onRewardedVideoShowFail",
    "callback_onRewardedVideoAdOpened",
    "callback_onRewardedVideoAdClosed",
    "callback_onVideoAvailabilityChanged",
    "callback_onVideoStart",
    "callback_onVideoEnd",
    "callback_onRewardedVideoAdRewarded",
    "callback_onInterstitialReady",
    "callback_onInterstitialLoadFailed",
    "callback_onInterstitialOpen",
    "callback_onInterstitialClose",
    "callback_onInterstitialShowSuccess",
    "callback_onInterstitialShowFailed",
    "callback_onInterstitialClick",
    "callback_onOfferwallAvailable",
    "callback_onOfferwallOpened",
    "callback_onOfferwallShowFailed",
    "callback_onOfferwallAdCredited",
    "callback_onGetOfferwallCreditsFailed",
    "callback_onOfferwallClosed",
};

}  // namespace

void SupersonicAndroid::Describe(TypeBuilder<SupersonicAndroid>& type) {
    type.Base<ISupersonicPlatformBridge>().Namespace("Tarvo.Monetization.SupersonicPlugin.Internal");
    // The Android table belongs here and the iPhone one in the other `Describe`: the plug-ins
    // spell several callbacks differently, and a name that isn't registered finds no handler.
    DescribeCallbacks(type, ANDROID_CALLBACKS);
}

void SupersonicAndroid::Init(const std::string& appKey, const std::string& userId) {
    // The other methods call through this object, so `Init` must come before them. Calling it
    // again swaps in a new object, which has to be initialized in its turn.
    _androidBridge = NativeObject(NATIVE_CLASS);
    _androidBridge.Call("init", {appKey, userId});
    // Follows "init" on the same object. Only restricted players are put in a segment; for the
    // rest nothing is sent.
    if (AgeRestriction::isRestricted()) {
        _androidBridge.Call("setMediationSegment", {MEDIATION_SEGMENT_COPPA});
    }
}

void SupersonicAndroid::ValidateIntegration() {
    _androidBridge.Call("validateIntegration");
}

void SupersonicAndroid::ShouldTrackNetworkState(bool track) {
    _androidBridge.Call("shouldTrackNetworkState", {track});
}

void SupersonicAndroid::SetDebugLogsEnabled(bool enabled) {
    _androidBridge.Call("setDebugLogsEnabled", {enabled});
}

bool SupersonicAndroid::IsRewardedVideoAvailable() {
    // Asked of the Java object at each call; the bridge keeps no copy of the answer.
    return _androidBridge.Call("isRewardedVideoAvailable").AsBool();
}

void SupersonicAndroid::ShowRewardedVideo() {
    _androidBridge.Call("showRewardedVideo");
}

void SupersonicAndroid::ShowRewardedVideo(const std::string& placementName) {
    // The same Java method name as without a placement: the argument list alone tells the two
    // apart.
    _androidBridge.Call("showRewardedVideo", {placementName});
}

void SupersonicAndroid::LoadInterstitial() {
    _androidBridge.Call("loadInterstitial");
}

bool SupersonicAndroid::IsInterstitialReady() {
    return _androidBridge.Call("isInterstitialReady").AsBool();
}

bool SupersonicAndroid::IsInterstitialPlacementCapped(const std::string& placementName) {
    return _androidBridge.Call("isInterstitialPlacementCapped", {placementName}).AsBool();
}

void SupersonicAndroid::ShowInterstitial() {
    _androidBridge.Call("showInterstitial");
}

void SupersonicAndroid::ShowInterstitial(const std::string& placementName) {
    _androidBridge.Call("showInterstitial", {placementName});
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

// iPhone.

namespace {

// One way into the library for all the iPhone calls. There is no object to make or keep, so the
// functions are static and found by name; a misspelt name is not caught when compiling. Callers
// that expect no answer drop the returned value.
Value CallIos(std::string_view function, const ValueList& arguments = {}) {
    return NativeObject::CallStatic(SupersonicIOS::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

void SupersonicIOS::Describe(TypeBuilder<SupersonicIOS>& type) {
    type.Base<ISupersonicPlatformBridge>().Namespace("Tarvo.Monetization.SupersonicPlugin.Internal");
    DescribeCallbacks(type, IOS_CALLBACKS);
}

// Nothing is stored in this class, so a repeated call simply runs the library's init again,
// followed by the segment for restricted players.
void SupersonicIOS::Init(const std::string& appKey, const std::string& userId) {
    CallIos("_supersonicplugin_init", {appKey, userId});
    if (AgeRestriction::isRestricted()) {
        CallIos("_supersonicplugin_setMediationSegment", {MEDIATION_SEGMENT_COPPA});
    }
}

void SupersonicIOS::ValidateIntegration() {
    CallIos("_supersonicplugin_validateIntegration");
}

void SupersonicIOS::ShouldTrackNetworkState(bool track) {
    CallIos("_supersonicplugin_shouldTrackNetworkState", {track});
}

void SupersonicIOS::SetDebugLogsEnabled(bool enabled) {
    CallIos("_supersonicplugin_setDebugLogsEnabled", {enabled});
}

bool SupersonicIOS::IsRewardedVideoAvailable() {
    return CallIos("_supersonicplugin_isRewardedVideoAvailable").AsBool();
}

void SupersonicIOS::ShowRewardedVideo() {
    CallIos("_supersonicplugin_showRewardedVideo");
}

void SupersonicIOS::ShowRewardedVideo(const std::string& placementName) {
    // Unlike Android, the library has a separate function for a show with a placement, and the
    // interstitial below follows the same pattern.
    CallIos("_supersonicplugin_showRewardedVideoWithPlacement", {placementName});
}

void SupersonicIOS::LoadInterstitial() {
    CallIos("_supersonicplugin_loadInterstitial");
}

bool SupersonicIOS::IsInterstitialReady() {
    return CallIos("_supersonicplugin_isInterstitialReady").AsBool();
}

bool SupersonicIOS::IsInterstitialPlacementCapped(const std::string& placementName) {
    return CallIos("_supersonicplugin_isInterstitialPlacementCapped", {placementName}).AsBool();
}

void SupersonicIOS::ShowInterstitial() {
    CallIos("_supersonicplugin_showInterstitial");
}

void SupersonicIOS::ShowInterstitial(const std::string& placementName) {
    CallIos("_supersonicplugin_showInterstitialWithPlacement", {placementName});
}

void SupersonicIOS::ShowOfferWall() {
    // The base class demands the offer wall methods, so they exist here, but they reach no native
    // function: the call ends with a logged error and no event is raised.
    LogError("ShowOfferwall - Not supported on iOS", this);
}

bool SupersonicIOS::IsOfferWallAvailable() {
    LogError("IsOfferwallAvailable - Not supported on iOS", this);
    // A caller that asks before showing is told there is no offer wall, at the price of one logged
    // error for each question.
    return false;
}

void SupersonicIOS::GetOfferWallCredits() {
    LogError("GetOfferwallCredits - Not supported on iOS", this);
}

}  // namespace zemlin

/*
 * Sends the shared video-ad calls to functions of a native library, named by text, and turns the
 * plug-in's answers into events. The calls are static, so no native object is held and Configure
 * has none to make. Answers arrive through the handler names in Describe.
 */
#include "ads/networks/adcolony/AdColonyIOS.h"

#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

namespace {

Value Call(std::string_view function, const ValueList& arguments) {
    return NativeObject::CallStatic(AdColonyIOS::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

ENGINE_REGISTER(AdColonyIOS);

void AdColonyIOS::Describe(TypeBuilder<AdColonyIOS>& type) {
    using Self = AdColonyIOS;
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.AdColonyPlugin.Internal")
        .Handler("_callback_onInitFinished", &Self::_callback_onInitFinished)
        .Handler("_callback_onAdLoadedSuccess", &Self::_callback_onAdLoadedSuccess)
        .Handler("_callback_onAdLoadedFailed", &Self::_callback_onAdLoadedFailed)
        .Handler("_callback_onAdStarted", &Self::_callback_onAdStarted)
        .Handler("_callback_onAdClosed", &Self::_callback_onAdClosed)
        .Handler("_callback_onAdClicked", &Self::_callback_onAdClicked);
}

void AdColonyIOS::Configure(const std::string& appId, const std::vector<std::string>& zoneIds) {
    // The zone count travels beside the nested list: two zones send the app id, 2, the list of
    // both ids and the debug flag, in that order.
    Call("_adcolonyplugin_configure",
         {appId, static_cast<int>(zoneIds.size()), ValueList(zoneIds.begin(), zoneIds.end()), DEBUG_LOGS_ENABLED});
}

void AdColonyIOS::PlayVideoAd(const std::string& zoneId) {
    Call("_adcolonyplugin_playVideoAd", {zoneId});
}

bool AdColonyIOS::IsVideoExpired(const std::string& zoneId) {
    return Call("_adcolonyplugin_isVideoExpired", {zoneId}).AsBool();
}

void AdColonyIOS::LoadAd(const std::string& zoneId) {
    Call("_adcolonyplugin_loadVideoAd", {zoneId});
}

void AdColonyIOS::_callback_onAdClosed() {
    // The reward goes out before the close, so whoever handles onAdClosed finds the reward already
    // reported.
    onReward.Raise(true);
    onAdClosed.Raise();
}

}  // namespace zemlin

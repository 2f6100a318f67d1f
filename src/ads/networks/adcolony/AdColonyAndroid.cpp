/*
 * Turns the shared video-ad calls into method calls by name on one Java object, and the plug-in's
 * answers into the bridge's events. Configure has to come first, because it makes the object that
 * the later calls go through. Answers return by handler name: Describe ties each name to a method,
 * which raises the matching event.
 */
#include "ads/networks/adcolony/AdColonyAndroid.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Numbers.h"

namespace zemlin {

ENGINE_REGISTER(AdColonyAndroid);

void AdColonyAndroid::Describe(TypeBuilder<AdColonyAndroid>& type) {
    using Self = AdColonyAndroid;
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.AdColonyPlugin.Internal")
        .Handler("_callback_onInitFinished", &Self::_callback_onInitFinished)
        .Handler("_callback_onRequestFilled", &Self::_callback_onRequestFilled)
        .Handler("_callback_onRequestNotFilled", &Self::_callback_onRequestNotFilled)
        .Handler("_callback_onReward", &Self::_callback_onReward)
        .Handler("_callback_onOpened", &Self::_callback_onOpened)
        .Handler("_callback_onClosed", &Self::_callback_onClosed)
        .Handler("_callback_onClicked", &Self::_callback_onClicked);
}

void AdColonyAndroid::Configure(const std::string& appId, const std::vector<std::string>& zoneIds) {
    _androidBridge = NativeObject(NATIVE_CLASS);
    // The zone ids are nested as one argument: app "a1" with zones "z1" and "z2" sends two
    // arguments, "a1" and the list of both.
    MakeNativeCall("configure", {appId, ValueList(zoneIds.begin(), zoneIds.end())});
}

void AdColonyAndroid::PlayVideoAd(const std::string& zoneId) {
    MakeNativeCall("playVideoAd", {zoneId});
}

bool AdColonyAndroid::IsVideoExpired(const std::string& zoneId) {
    return MakeNativeCallWithResult("isVideoExpired", {zoneId}).AsBool();
}

void AdColonyAndroid::LoadAd(const std::string& zoneId) {
    MakeNativeCall("loadAd", {zoneId});
}

void AdColonyAndroid::MakeNativeCall(std::string_view method, const ValueList& arguments) const {
    _androidBridge.Call(method, arguments);
}

Value AdColonyAndroid::MakeNativeCallWithResult(std::string_view method, const ValueList& arguments) const {
    return _androidBridge.Call(method, arguments);
}

void AdColonyAndroid::_callback_onReward(const std::string& text) {
    // The test asks whether the text parsed, not what it says: a parsed false still raises
    // onReward with false, and an unparsable text raises nothing.
    if (const std::optional<bool> earned = TryParseBool(text)) {
        onReward.Raise(*earned);
    }
}

}  // namespace zemlin

/*
 * Turns the bridge interface's calls into native calls picked by name, and lists the names under
 * which native messages come back in. The Android side works through one Java object, made by the
 * first session, so its other methods must check that it is there. The iPhone side keeps no object
 * and calls library functions directly, so it needs no such check. The native names are plain
 * strings that the compiler can't compare with the plug-in, so a change on one side needs the same
 * change on the other.
 */
#include "ads/networks/chartboost/ChartboostBridges.h"

#include "ads/networks/chartboost/Chartboost.h"
#include "engine/platform/SystemFacts.h"

namespace zemlin {

ENGINE_REGISTER(IChartboostPlatformBridge);
ENGINE_REGISTER(ChartboostAndroid);
ENGINE_REGISTER(ChartboostIOS);

// Maps each message name to its callback method. The name is a separate string, so renaming the
// method leaves the message name as it was. A new callback needs a line here besides its event and
// its method, or its message has no handler.
void IChartboostPlatformBridge::Describe(TypeBuilder<IChartboostPlatformBridge>& type) {
    using Self = IChartboostPlatformBridge;
    // Marked abstract because the class has pure virtual methods; only the two platform classes
    // can be made.
    type.Base<Component>()
        .Abstract()
        .Namespace("Tarvo.Monetization.ChartboostPlugin.Internal")
        .Handler("callback_didCacheInterstitial", &Self::callback_didCacheInterstitial)
        .Handler("callback_didFailToLoadInterstitial", &Self::callback_didFailToLoadInterstitial)
        .Handler("callback_didDismissInterstitial", &Self::callback_didDismissInterstitial)
        .Handler("callback_didCloseInterstitial", &Self::callback_didCloseInterstitial)
        .Handler("callback_didClickInterstitial", &Self::callback_didClickInterstitial)
        .Handler("callback_didDisplayInterstitial", &Self::callback_didDisplayInterstitial)
        .Handler("callback_didCacheRewardedVideo", &Self::callback_didCacheRewardedVideo)
        .Handler("callback_didFailToLoadRewardedVideo", &Self::callback_didFailToLoadRewardedVideo)
        .Handler("callback_didDismissRewardedVideo", &Self::callback_didDismissRewardedVideo)
        .Handler("callback_didCloseRewardedVideo", &Self::callback_didCloseRewardedVideo)
        .Handler("callback_didClickRewardedVideo", &Self::callback_didClickRewardedVideo)
        .Handler("callback_didCompleteRewardedVideo", &Self::callback_didCompleteRewardedVideo)
        .Handler("callback_didDisplayRewardedVideo", &Self::callback_didDisplayRewardedVideo)
        .Handler("callback_willDisplayVideo", &Self::callback_willDisplayVideo)
        .Handler("callback_onInitFinished", &Self::callback_onInitFinished);
}

// Android.

void ChartboostAndroid::Describe(TypeBuilder<ChartboostAndroid>& type) {
    // Names the interface, which lists the callback handlers, as its base and adds none of its
    // own.
    type.Base<IChartboostPlatformBridge>().Namespace("Tarvo.Monetization.ChartboostPlugin.Internal");
}

// The Java object is made once and serves later sessions too. If making it throws, the member
// stays empty and the next start tries again.
void ChartboostAndroid::StartSession(const std::string& appId, const std::string& appSignature, bool consentGiven) {
    if (!_androidBridge) {
        _androidBridge = NativeObject(NATIVE_CLASS);
    }
    // Set before startSession, so the setting is in place when the session begins.
    _androidBridge.SetField("debugLogsEnabled", false);
    // The native side reports the engine's version to the network.
    _androidBridge.Call("startSession", {appId, appSignature, SystemFacts::Current().engineVersion, consentGiven});
}

// Without a Java object, which only a failed first session leaves, the calls go nowhere.

void ChartboostAndroid::CacheInterstitial(const std::string& location) {
    if (_androidBridge) {
        _androidBridge.Call("cacheInterstitial", {location});
    }
}

void ChartboostAndroid::ShowInterstitial(const std::string& location) {
    if (_androidBridge) {
        _androidBridge.Call("showInterstitial", {location});
    }
}

// The check comes first, so without an object the answer is false and no native call is made. The
// native answer arrives as a general value and is turned into a bool.
bool ChartboostAndroid::HasCachedInterstitial(const std::string& location) {
    return _androidBridge && _androidBridge.Call("hasCachedInterstitial", {location}).AsBool();
}

// Writes a field of the Java object, where the iPhone bridge calls a function for the same
// setting. The next two setters do likewise, and a value given while there is no object is lost.
void ChartboostAndroid::SetShouldRequestInterstitial(bool value) {
    if (_androidBridge) {
        _androidBridge.SetField("delegate_shouldRequestInterstitial", value);
    }
}

void ChartboostAndroid::SetShouldDisplayInterstitial(bool value) {
    if (_androidBridge) {
        _androidBridge.SetField("delegate_shouldDisplayInterstitial", value);
    }
}

void ChartboostAndroid::SetShouldRequestInterstitialsInFirstSession(bool value) {
    if (_androidBridge) {
        _androidBridge.SetField("delegate_shouldRequestInterstitialsInFirstSession", value);
    }
}

// Rewarded videos go the same way as interstitials, through Java methods of their own, so the
// native side learns the ad type from the method name and gets only the location.
void ChartboostAndroid::CacheRewardedVideo(const std::string& location) {
    if (_androidBridge) {
        _androidBridge.Call("cacheRewardedVideo", {location});
    }
}

void ChartboostAndroid::ShowRewardedVideo(const std::string& location) {
    if (_androidBridge) {
        _androidBridge.Call("showRewardedVideo", {location});
    }
}

bool ChartboostAndroid::HasCachedRewardedVideo(const std::string& location) {
    return _androidBridge && _androidBridge.Call("hasCachedRewardedVideo", {location}).AsBool();
}

// iPhone.

namespace {

// Sends each iPhone call to the one plug-in library. The result is a general value: the two
// queries read a bool from it, and the other callers ignore it.
Value CallIos(std::string_view function, const ValueList& arguments = {}) {
    return NativeObject::CallStatic(ChartboostIOS::NATIVE_LIBRARY, function, arguments);
}

}  // namespace

void ChartboostIOS::Describe(TypeBuilder<ChartboostIOS>& type) {
    type.Base<IChartboostPlatformBridge>().Namespace("Tarvo.Monetization.ChartboostPlugin.Internal");
}

// Sends three values where Android sends four: the consent flag has no place in this function's
// argument list. Nothing is made or remembered here, so each start is simply another native call.
void ChartboostIOS::StartSession(const std::string& appId, const std::string& appSignature, bool /*consentGiven*/) {
    CallIos("_chartboostplugin_startSession", {appId, appSignature, SystemFacts::Current().engineVersion});
}

void ChartboostIOS::CacheInterstitial(const std::string& location) {
    CallIos("_chartboostplugin_cacheInterstitial", {location});
}

void ChartboostIOS::ShowInterstitial(const std::string& location) {
    CallIos("_chartboostplugin_showInterstitial", {location});
}

bool ChartboostIOS::HasCachedInterstitial(const std::string& location) {
    return CallIos("_chartboostplugin_hasCachedInterstitial", {location}).AsBool();
}

// The flag travels as a single argument; the native side, not this class, has to remember it.
void ChartboostIOS::SetShouldRequestInterstitial(bool value) {
    CallIos("_chartboostplugin_setShouldRequestInterstitial", {value});
}

void ChartboostIOS::SetShouldDisplayInterstitial(bool value) {
    CallIos("_chartboostplugin_setShouldDisplayInterstitial", {value});
}

void ChartboostIOS::SetShouldRequestInterstitialsInFirstSession(bool value) {
    CallIos("_chartboostplugin_setShouldRequestInterstitialsInFirstSession", {value});
}

void ChartboostIOS::CacheRewardedVideo(const std::string& location) {
    CallIos("_chartboostplugin_cacheRewardedVideo", {location});
}

void ChartboostIOS::ShowRewardedVideo(const std::string& location) {
    CallIos("_chartboostplugin_showRewardedVideo", {location});
}

// Like its interstitial twin, this asks the native side on each call and keeps no copy of the
// answer.
bool ChartboostIOS::HasCachedRewardedVideo(const std::string& location) {
    return CallIos("_chartboostplugin_hasCachedRewardedVideo", {location}).AsBool();
}

}  // namespace zemlin

/*
 * Declares the Android side of the video-ad bridge: public calls go out through one held Java
 * object, and private callbacks come in by name and raise the inherited events. Describe is a
 * static member, so it can register those private callbacks. The filled and not-filled callbacks
 * pass on the zone id, while the start, close and click events carry no data.
 */
#pragma once

#include "ads/networks/adcolony/IAdColonyPlatformBridge.h"
#include "ads/networks/bridge/PlatformBridge.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The video network's plug-in on the Java side of an Android phone, made by `Configure`.
class AdColonyAndroid : public Component, public IAdColonyPlatformBridge, public PlatformBridge<AdColonyAndroid> {
public:
    static void Describe(TypeBuilder<AdColonyAndroid>& type);

    // Configure makes its object from this text, so it has to match the Java class name exactly.
    static constexpr char NATIVE_CLASS[] = "com.tarvo.engineplugin.adcolony.AdColonyBridgeAndroid";

    static constexpr char LOG_PREFIX[] = "AdColonyAndroid: ";

    void Configure(const std::string& appId, const std::vector<std::string>& zoneIds) override;
    void PlayVideoAd(const std::string& zoneId) override;
    bool IsVideoExpired(const std::string& zoneId) override;
    void LoadAd(const std::string& zoneId) override;

private:
    void MakeNativeCall(std::string_view method, const ValueList& arguments) const;
    Value MakeNativeCallWithResult(std::string_view method, const ValueList& arguments) const;

    void _callback_onInitFinished() { onInitFinished.Raise(); }
    void _callback_onRequestFilled(const std::string& zoneId) { onCachingSuccess.Raise(zoneId); }
    void _callback_onRequestNotFilled(const std::string& zoneId) { onCachingFailed.Raise(zoneId); }
    void _callback_onReward(const std::string& text);
    void _callback_onOpened() { onAdStarted.Raise(); }
    void _callback_onClosed() { onAdClosed.Raise(); }
    void _callback_onClicked() { onAdClicked.Raise(); }

    // Default-made until Configure assigns the plug-in object; a further Configure replaces it
    // with a new one.
    NativeObject _androidBridge;
};

}  // namespace zemlin

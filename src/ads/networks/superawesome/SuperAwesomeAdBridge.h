/*
 * Fits the SuperAwesome network into the generic ad bridge by naming its receivers and native
 * classes for each platform and adding one method of its own.
 */
#pragma once

#include "ads/networks/bridge/AdBridgeBase.h"

namespace zemlin {

/// The generic vocabulary, and a switch for the network's test ads.
class SuperAwesomeMethodInvoker : public AdBridgeMethodInvoker {
public:
    static constexpr char ENABLE_TEST_ADS_METHOD_NAME[] = "enableTestAds";

    void EnableTestAds() { Call(ENABLE_TEST_ADS_METHOD_NAME); }
};

class SuperAwesomeAdBridge final : public AdBridgeBase<AdBridgeCallbackReceiver, SuperAwesomeMethodInvoker> {
public:
    static constexpr char ANDROID_CLASS_PATH[] = "com.tarvo.superawesome.SuperAwesomeAdBridgeReceiver";

    // `Build` is called here and not by the base's constructor, because virtual calls reach this
    // class's overrides only once the base is constructed.
    explicit SuperAwesomeAdBridge(AbstractAdProvider& provider) : AdBridgeBase(provider) { Build(); }

    bool isLoggingEnabled() const override { return false; }
    PlatformDataEntries adBridgePlatformDataEntries() const override {
        return {
            {PlatformKind::Android, {"SuperAwesomeAdBridgeAndroidReceiver", ANDROID_CLASS_PATH}},
            {PlatformKind::iOS, {"SuperAwesomeIosReceiver", "SuperAwesomeAdBridgeReceiver"}},
        };
    }
};

}  // namespace zemlin

#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/tapjoy/ITapjoyBridge.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The network's own Java bridge on an Android phone. It is told no receiver: it always answers on the scene object
/// "TapjoyAndroidReceiver".
class TapjoyAndroid : public Component, public ITapjoyBridge, public PlatformBridge<TapjoyAndroid> {
public:
    static void Describe(TypeBuilder<TapjoyAndroid>& type);

    static constexpr char NATIVE_CLASS[] = "com.tapjoy.TapjoyBridge.TapjoyBridge";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "TapjoyAndroidReceiver";
    static constexpr char SET_GDPR_CONSENT_METHOD_NAME[] = "setGdprConsent";

    static constexpr char LOG_PREFIX[] = "TapjoyAndroid: ";

    /// Makes the Java object on the first call and keeps it.
    void Initialize(const std::string& appID, const std::string& appKey) override;
    void SetGdprConsent(bool consent) override;
    void GetFullScreenAd(const std::string& placement) override;
    void ShowFullScreenAd(const std::string& placement) override;
    void GetOfferWall(const std::string& eventname) override;
    void ShowOfferWall() override;
    bool IsOfferWallReady() override;
    void GetPoints() override;
    void SpendPoints(int amount) override;

private:
    NativeObject _androidBridge;
};

}  // namespace zemlin

#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/tapjoy/ITapjoyBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The network's plug-in library on an iPhone. It serves full-screen ads only: consent, the offer wall and the
/// currency have no function there, and their events never come.
class TapjoyIOS : public Component, public ITapjoyBridge, public PlatformBridge<TapjoyIOS> {
public:
    static void Describe(TypeBuilder<TapjoyIOS>& type);

    static constexpr char NATIVE_LIBRARY[] = "TapjoyPlugin";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "TapJoyIOSReceiver";

    static constexpr char LOG_PREFIX[] = "TapJoyIOS: ";

    void Initialize(const std::string& appID, const std::string& appKey) override;
    void SetGdprConsent(bool) override {}
    void GetFullScreenAd(const std::string& placement) override;
    void ShowFullScreenAd(const std::string& placement) override;
    void GetOfferWall(const std::string&) override {}
    void ShowOfferWall() override {}
    bool IsOfferWallReady() override { return false; }
    void GetPoints() override {}
    void SpendPoints(int) override {}
};

}  // namespace zemlin

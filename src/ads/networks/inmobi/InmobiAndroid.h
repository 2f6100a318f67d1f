#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/inmobi/IInmobiPlatformBridge.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The network's plug-in on the Java side of an Android phone, made by the first `Init` and kept.
class InmobiAndroid : public Component, public IInmobiPlatformBridge, public PlatformBridge<InmobiAndroid> {
public:
    static void Describe(TypeBuilder<InmobiAndroid>& type);

    static constexpr char NATIVE_CLASS[] = "com.tarvo.inmobi.InmobiBridgeAndroid";

    static constexpr char LOG_PREFIX[] = "[InmobiAndroid] ";

    void Init(const std::string& accountId) override;
    void CacheAd(const std::string& placementId) override;
    void ShowAd(const std::string& placementId) override;
    bool HasCachedAd(const std::string& placementId) override;

private:
    NativeObject _androidBridge;
};

}  // namespace zemlin

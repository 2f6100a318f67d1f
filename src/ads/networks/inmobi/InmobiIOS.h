#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/inmobi/IInmobiPlatformBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The network's plug-in library on an iPhone.
class InmobiIOS : public Component, public IInmobiPlatformBridge, public PlatformBridge<InmobiIOS> {
public:
    static void Describe(TypeBuilder<InmobiIOS>& type);

    static constexpr char NATIVE_LIBRARY[] = "InmobiPlugin";
    static constexpr bool DEBUG_LOGS_ENABLED = false;

    static constexpr char LOG_PREFIX[] = "[InmobiIOS] ";

    /// Switches the library's debug log off first, as on Android.
    void Init(const std::string& accountId) override;
    void CacheAd(const std::string& placementId) override;
    void ShowAd(const std::string& placementId) override;
    bool HasCachedAd(const std::string& placementId) override;
};

}  // namespace zemlin

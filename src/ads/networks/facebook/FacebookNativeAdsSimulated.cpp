#include "ads/networks/facebook/FacebookNativeAdsSimulated.h"

#include "engine/reflect/TypeBuilder.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(FacebookNativeAdsSimulated);

void FacebookNativeAdsSimulated::Describe(TypeBuilder<FacebookNativeAdsSimulated>& type) {
    type.Base<Component>().Namespace("Tarvo.Monetization.FacebookAds.Internal");
}

Ref<FacebookNativeAdsSimulated> FacebookNativeAdsSimulated::CreatePlugin() {
    return PluginUtil::CreateBridgeObject<FacebookNativeAdsSimulated>(CALLBACK_RECEIVER_NAME);
}

void FacebookNativeAdsSimulated::Initialize() {
    onInitialize.Raise(true);
    _initialized = true;
}

void FacebookNativeAdsSimulated::CacheNativeAd(const std::string& /*cacheID*/) {
    if (_initialized && !_adLoading) {
        _adReady = false;
        _adLoading = true;
    }
}

void FacebookNativeAdsSimulated::LogError(const std::string& message) {
    QuexDebug::LogError("FacebookNativeAdsSimulated: " + message);
}

}  // namespace zemlin

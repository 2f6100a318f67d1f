/*
 * Stands in for the plug-in without native calls: Initialize reports success at once, and requests
 * for native ads just set flags.
 */
#include "ads/networks/facebook/FacebookNativeAdsSimulated.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(FacebookNativeAdsSimulated);

void FacebookNativeAdsSimulated::Describe(TypeBuilder<FacebookNativeAdsSimulated>& type) {
    type.Base<Component>().Namespace("Tarvo.Monetization.FacebookAds.Internal");
}

void FacebookNativeAdsSimulated::Initialize() {
    onInitialize.Raise(true);
    _initialized = true;
}

void FacebookNativeAdsSimulated::CacheNativeAd(const std::string& /*cacheID*/) {
    // Requests before Initialize, or while another is loading, change nothing.
    if (_initialized && !_adLoading) {
        _adReady = false;
        _adLoading = true;
    }
}

}  // namespace zemlin

/*
 * Ties the names of the plug-in's callback messages to the events of the bridge interface, for the
 * `Describe` of both platform bridges.
 */
#pragma once

#include "ads/networks/BridgeRelay.h"
#include "ads/networks/inmobi/IInmobiPlatformBridge.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

/// The plug-in's callback messages, which the two platforms name alike except for a failed show and a click.
template <class Bridge>
void DescribeInmobiCallbacks(TypeBuilder<Bridge>& type, const char* displayFailed, const char* clicked) {
    using I = IInmobiPlatformBridge;
    // The names must match the plug-in's messages letter for letter. A failed show, for example,
    // arrives as "callback_onAdDisplayFailed" on Android and "callback_didFailToPresentAd" on iOS,
    // and both raise `didFailToDisplayAd`.
    type.Handler("callback_didInitSuccessfully", &RaiseWithText<&I::didInitSuccessfully, Bridge>)
        .Handler("callback_didCacheAd", &RaiseWithText<&I::didCacheAd, Bridge>)
        .Handler("callback_didFailToLoadAd", &RaiseWithText<&I::didFailToLoadAd, Bridge>)
        .Handler("callback_willShowAd", &RaiseWithText<&I::willShowAd, Bridge>)
        .Handler("callback_didCompleteIncentive", &RaiseWithText<&I::didCompleteIncentive, Bridge>)
        .Handler("callback_didDismissAd", &RaiseWithText<&I::didDismissAd, Bridge>)
        .Handler(displayFailed, &RaiseWithText<&I::didFailToDisplayAd, Bridge>)
        .Handler(clicked, &RaiseWithText<&I::didClickAd, Bridge>);
}

}  // namespace zemlin

/*
 * Builds and wires the parts of one network's bridge, starts its native side, and turns raw
 * callbacks into reports to the ad listener. Build runs first and makes the invoker, logger and
 * receiver that the other two methods use. Calls then flow out through the invoker and answers
 * back through the receiver, whose handlers add the provider id, tier and slot. A watched callback
 * is only remembered until a close reports it.
 */
#include "ads/networks/bridge/AdBridgeBase.h"

#include "ads/system/AbstractAdProvider.h"
#include "ads/system/IAdEventListener.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

// It calls virtual methods that derived classes supply, so it cannot run from this base class's
// own constructor, where those overrides are not yet in reach.
void AdBridgeCore::Build() {
    // The local copy has to stay for the whole method, because `entry` points into it.
    const PlatformDataEntries entries = adBridgePlatformDataEntries();
    const auto entry = entries.find(PlatformManager::Get());
    if (entry == entries.end()) {
        AdBridgeLogger::LogError(_adProvider->id(), "Can't find ad bridge platform data for the current platform: " +
                                                        EnumName(PlatformManager::Get()));
    } else {
        _adBridgePlatformData = entry->second;
    }
    _adBridgeMethodInvoker = MakeMethodInvoker();
    // Without an entry the invoker stays unset and drops its calls, so the bridge can still be
    // built.
    if (entry != entries.end()) {
        _adBridgeMethodInvoker->Initialize(_adBridgePlatformData.classPath, _adProvider);
    }
    // The logger comes after the invoker it points to and before the receiver, which is handed a
    // share of it.
    _adBridgeLogger =
        std::make_shared<AdBridgeLogger>(_adProvider->id(), isLoggingEnabled(), _adBridgeMethodInvoker.get());
    _adBridgeCallbackReceiver = MakeCallbackReceiver(_adBridgePlatformData.callbackReceiverName);
    _adBridgeMethodInvoker->adBridgeLogger = _adBridgeLogger.get();
}

void AdBridgeCore::Initialize(const ValueList& initializeParameters) {
    if (_adProvider->isInitialized()) {
        return;
    }
    // The native side can call back only once it knows the receiver's name, so the name goes before the start.
    _adBridgeLogger->UpdateDebugLogsState();
    _adBridgeMethodInvoker->SetCallbackReceiverName(_adBridgePlatformData.callbackReceiverName);
    _adBridgeMethodInvoker->OnInitialize(initializeParameters);
}

void AdBridgeCore::SubscribeAdListenerToAdBridgeEvents(IAdEventListener& listener, const std::string& providerTier,
                                                       CurrentSlot currentSlot, CurrentLocation currentLocation) {
    AdBridgeCallbackReceiver& receiver = *_adBridgeCallbackReceiver;
    // The handlers go with the receiver, which outlives the bridge, so they keep their provider and listener alive.
    const Shared<IAdEventListener> to = SharedFrom(&listener);
    const Shared<AbstractAdProvider> provider = SharedFrom(_adProvider);
    AdBridgeCallbackReceiver* from = &receiver;
    receiver.onAdLoaded.Add(&receiver, [=](const std::string&, AdType adType) {
        to->CachedAd(adType, provider->id(), providerTier, currentSlot(), false);
    });
    receiver.onAdLoadFailed.Add(&receiver, [=](const std::string&, AdType adType) {
        to->FailedToCacheAd(adType, provider->id(), providerTier, currentSlot());
    });
    receiver.onAdShowed.Add(&receiver, [=](const std::string&, AdType adType) {
        to->ShowedAd(adType, provider->id(), providerTier, currentSlot(), currentLocation());
    });
    receiver.onAdClicked.Add(&receiver, [=](const std::string&, AdType adType) {
        to->ClickedAd(adType, provider->id(), providerTier, currentSlot(), currentLocation());
    });
    receiver.onAdClosed.Add(&receiver, [=](const std::string&, AdType adType) {
        // Watched and then closed gives FinishedWatchingVideo followed by DismissedAd; closed
        // alone gives just DismissedAd. Clearing the flag keeps the next close from reporting the
        // same viewing again.
        if (from->_hasWatchedVideo) {
            from->_hasWatchedVideo = false;
            to->FinishedWatchingVideo(provider->id(), providerTier, currentSlot(), currentLocation());
        }
        to->DismissedAd(adType, provider->id(), providerTier, currentSlot(), currentLocation());
    });
    receiver.onAdWatched.Add(&receiver, [from](const std::string&, AdType) { from->_hasWatchedVideo = true; });
}

}  // namespace zemlin

#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/networks/bridge/AdBridgeCallbackReceiver.h"
#include "ads/networks/bridge/AdBridgeLogger.h"
#include "ads/networks/bridge/AdBridgeMethodInvoker.h"
#include "ads/networks/bridge/IAdBridge.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/Ref.h"

namespace zemlin {

class AbstractAdProvider;

/// Where a network's plug-in lives on one platform.
struct AdBridgePlatformData {
    std::string callbackReceiverName;  ///< The scene object for the callbacks; the native side is told this name.
    std::string classPath;             ///< The Java class on Android, the Objective-C class on iPhone.
};

/// What the generic bridge does whatever the network: it makes the native bridge object, the logger and the callback
/// receiver for the current platform, starts the native side, and forwards the receiver's callbacks to the ad system.
/// A network's bridge names its platforms and classes and calls `Build` at the end of its constructor. Main thread
/// only.
class AdBridgeCore : public IAdBridge {
public:
    using PlatformDataEntries = std::map<PlatformKind, AdBridgePlatformData>;

    void Initialize(const ValueList& initializeParameters) override;
    void SubscribeAdListenerToAdBridgeEvents(IAdEventListener& listener, const std::string& providerTier,
                                             CurrentSlot currentSlot, CurrentLocation currentLocation) override;

    virtual bool isLoggingEnabled() const = 0;
    /// Made anew on each read.
    virtual PlatformDataEntries adBridgePlatformDataEntries() const = 0;

protected:
    explicit AdBridgeCore(AbstractAdProvider& provider) : _adProvider(&provider) {}

    void Build();
    virtual std::unique_ptr<AdBridgeMethodInvoker> MakeMethodInvoker() const = 0;
    virtual Ref<AdBridgeCallbackReceiver> MakeCallbackReceiver(const std::string& name) const = 0;

    std::shared_ptr<AdBridgeLogger> _adBridgeLogger;
    AbstractAdProvider* _adProvider;
    AdBridgePlatformData _adBridgePlatformData;
    std::unique_ptr<AdBridgeMethodInvoker> _adBridgeMethodInvoker;
    Ref<AdBridgeCallbackReceiver> _adBridgeCallbackReceiver;
};

template <std::derived_from<AdBridgeCallbackReceiver> TAdBridgeCallbackReceiver,
          std::derived_from<AdBridgeMethodInvoker> TAdBridgeMethodInvoker>
class AdBridgeBase : public AdBridgeCore {
public:
    Ref<TAdBridgeCallbackReceiver> adBridgeCallbackReceiver() const {
        return _adBridgeCallbackReceiver.template As<TAdBridgeCallbackReceiver>();
    }
    TAdBridgeMethodInvoker& adBridgeMethodInvoker() const {
        return static_cast<TAdBridgeMethodInvoker&>(*_adBridgeMethodInvoker);
    }

protected:
    using AdBridgeCore::AdBridgeCore;

    std::unique_ptr<AdBridgeMethodInvoker> MakeMethodInvoker() const override {
        return std::make_unique<TAdBridgeMethodInvoker>();
    }
    Ref<AdBridgeCallbackReceiver> MakeCallbackReceiver(const std::string& name) const override {
        return AdBridgeCallbackReceiver::CreateAdBridgeCallbackReceiver<TAdBridgeCallbackReceiver>(
            name, _adBridgeLogger, _adProvider);
    }
};

}  // namespace zemlin

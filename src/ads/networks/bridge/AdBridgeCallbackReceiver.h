#pragma once

#include <memory>
#include <string>

#include "ads/AdType.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "net/device/PluginUtil.h"

namespace zemlin {

class AbstractAdProvider;
class AdBridgeLogger;

/// What every ad callback of the native side carries: a JSON object such as {"placementId": "p1", "adType": 1}, its
/// keys in any letter case, the type as its number or its name.
struct CallbackMessage {
    static void Describe(TypeBuilder<CallbackMessage>& type);

    std::string placementId;  ///< The ad system's cache id.
    AdType adType = AdType::Interstitial;
};

/// Reads callback messages. Throws for a text that is no such object or names no ad type.
class AdBridgeDeserializer {
public:
    template <class T>
    static T Deserialize(const std::string& json) {
        return std::move(*Read(json, TypeOf<T>()).template As<T>());
    }

private:
    static Boxed Read(const std::string& json, const Type& type);
};

/// The scene object that a network's native side sends its seven ad callbacks to, each raising the event of its name.
/// It lives across scene loads.
class AdBridgeCallbackReceiver : public Component {
public:
    using AdCallback = Event<const std::string& /*placementId*/, AdType>;

    static void Describe(TypeBuilder<AdBridgeCallbackReceiver>& type);

    template <std::derived_from<AdBridgeCallbackReceiver> T>
    static Ref<T> CreateAdBridgeCallbackReceiver(const std::string& receiverName,
                                                 std::shared_ptr<AdBridgeLogger> logger, AbstractAdProvider* provider) {
        Ref<T> receiver = PluginUtil::CreateBridgeObject<T>(receiverName);
        receiver->Initialize(std::move(logger), provider);
        return receiver;
    }

    void Initialize(std::shared_ptr<AdBridgeLogger> logger, AbstractAdProvider* provider);

    AdCallback onAdLoaded;
    AdCallback onAdLoadFailed;
    AdCallback onAdShowed;
    AdCallback onAdShowFailed;
    AdCallback onAdClosed;
    AdCallback onAdWatched;
    AdCallback onAdClicked;

    /// A watched callback came since the last close that the generic subscription forwarded.
    bool _hasWatchedVideo = false;

protected:
    void Raise(const AdCallback& event, const std::string& json) const;

    std::shared_ptr<AdBridgeLogger> _adBridgeLogger;
    AbstractAdProvider* _adProvider = nullptr;

private:
    void CallbackOnAdLoaded(const std::string& json) { Raise(onAdLoaded, json); }
    void CallbackOnAdLoadFailed(const std::string& json) { Raise(onAdLoadFailed, json); }
    void CallbackOnAdShowed(const std::string& json) { Raise(onAdShowed, json); }
    void CallbackOnAdShowFailed(const std::string& json) { Raise(onAdShowFailed, json); }
    void CallbackOnAdClosed(const std::string& json) { Raise(onAdClosed, json); }
    void CallbackOnAdWatched(const std::string& json) { Raise(onAdWatched, json); }
    void CallbackOnAdClicked(const std::string& json) { Raise(onAdClicked, json); }
};

}  // namespace zemlin

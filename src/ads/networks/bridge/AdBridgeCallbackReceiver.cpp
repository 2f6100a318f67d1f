/*
 * Turns the JSON text of each native ad callback into a typed event. A handler named in Describe
 * receives the text, Raise has it read into a CallbackMessage, and the event gets the placement id
 * and ad type. A text that can't be read reaches no subscriber.
 */
#include "ads/networks/bridge/AdBridgeCallbackReceiver.h"

#include <exception>

#include "ads/networks/bridge/AdBridgeLogger.h"
#include "engine/runtime/Errors.h"
#include "storage/mapper/TarvoJson.h"
#include "storage/mapper/TarvoSerializer.h"

namespace zemlin {

ENGINE_REGISTER(CallbackMessage);
ENGINE_REGISTER(AdBridgeCallbackReceiver);

void CallbackMessage::Describe(TypeBuilder<CallbackMessage>& type) {
    type.Namespace("Tarvo.Monetization.AdBridgeCommon")
        .Field("placementId", &CallbackMessage::placementId)
        .Field("adType", &CallbackMessage::adType);
}

Boxed AdBridgeDeserializer::Read(const std::string& json, const Type& type) {
    // Made once, on the first read, and shared by later ones; the lambda sets the format before
    // the object becomes const.
    static const TarvoSerializer serializer = [] {
        TarvoSerializer reader;
        reader.serializerFormat = TarvoSerializerFormat::Json;
        return reader;
    }();
    const Value tree = TarvoJson::Deserialize(json, serializer.ignoreCase);
    // Well-formed JSON that isn't an object, such as [1] or 5, stops here, before its fields are
    // looked up.
    if (!tree.IsMap()) {
        throw FormatError("An ad callback is no JSON object: " + json);
    }
    return serializer.ConvertValue(type, tree);
}

void AdBridgeCallbackReceiver::Describe(TypeBuilder<AdBridgeCallbackReceiver>& type) {
    using Self = AdBridgeCallbackReceiver;
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.AdBridgeCommon")
        .Handler("CallbackOnAdLoaded", &Self::CallbackOnAdLoaded)
        .Handler("CallbackOnAdLoadFailed", &Self::CallbackOnAdLoadFailed)
        .Handler("CallbackOnAdShowed", &Self::CallbackOnAdShowed)
        .Handler("CallbackOnAdShowFailed", &Self::CallbackOnAdShowFailed)
        .Handler("CallbackOnAdClosed", &Self::CallbackOnAdClosed)
        .Handler("CallbackOnAdWatched", &Self::CallbackOnAdWatched)
        .Handler("CallbackOnAdClicked", &Self::CallbackOnAdClicked);
}

// Until this runs the logger is null, and Raise then drops an unreadable message without a log
// line.
void AdBridgeCallbackReceiver::Initialize(std::shared_ptr<AdBridgeLogger> logger, AbstractAdProvider* provider) {
    _adBridgeLogger = std::move(logger);
    _adProvider = provider;
}

void AdBridgeCallbackReceiver::Raise(const AdCallback& event, const std::string& json) const {
    CallbackMessage message;
    try {
        message = AdBridgeDeserializer::Deserialize<CallbackMessage>(json);
    } catch (const std::exception& error) {
        // The native side's fault: the message is dropped, and the next one is heard.
        if (_adBridgeLogger) {
            _adBridgeLogger->LogError(std::string("Unreadable ad callback ") + json + ": " + error.what(), this);
        }
        return;
    }
    // Stands outside the try block, so an exception thrown by a subscriber isn't logged as an
    // unreadable callback.
    event.Raise(message.placementId, message.adType);
}

}  // namespace zemlin

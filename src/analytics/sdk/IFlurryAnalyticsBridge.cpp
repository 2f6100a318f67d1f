/*
 * Turns event parameters into one JSON string, using a single serializer that the bridges share.
 */
#include "analytics/sdk/IFlurryAnalyticsBridge.h"

#include "engine/runtime/FirstUse.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

namespace {

constinit FirstUse<TarvoSerializer> _jsonConverter;

}  // namespace

std::string IFlurryAnalyticsBridge::Encode(const FlurryParameters& parameters) {
    return ToJson(*_jsonConverter, parameters);
}

}  // namespace zemlin

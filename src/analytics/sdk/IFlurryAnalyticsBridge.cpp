#include "analytics/sdk/IFlurryAnalyticsBridge.h"

#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

std::string IFlurryAnalyticsBridge::Encode(const FlurryParameters& parameters) {
    return ToJson(TarvoSerializer(), parameters);
}

}  // namespace zemlin

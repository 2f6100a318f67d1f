#include "ads/AdTrackingSystemLogger.h"

#include "ads/AdLocationInfo.h"
#include "ads/AdSystemManager.h"

namespace zemlin {

void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& location) {
    LogAttemptToShowButtonFlow(location, AdSystemManager::IsCached(location));
}

void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& location, bool isLoaded) {
    // TODO(ads): name the last failure to cache, from the location's cache slots
    LogAttemptToShowButtonFlow(location, std::string(isLoaded ? "Fill" : "NoFill"));
}

void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& /*location*/,
                                                        const std::string& /*result*/) {
    // TODO(ads): log the flow "Attempt to show button" through the ad event logger
}

void AdTrackingSystemLogger::LogVideoAdButtonClick(const AdLocationInfo& /*location*/) {
    // TODO(ads): send "{location}_generic" with the next provider of the location's waterfall and "Click"
}

}  // namespace zemlin

/*
 * Turns ad activity into Flurry events by filling the header's format strings and sending each
 * event with one parameter. The button overloads narrow step by step: a location gets a loaded
 * flag, the flag becomes a result text, and the text goes through LogFlow, which adds the
 * waterfall's tier. The only state is the registered event logger, read here for the reason of a
 * missing video.
 */
#include "ads/AdTrackingSystemLogger.h"

#include "ads/AdLocationInfo.h"
#include "ads/AdSystemManager.h"
#include "ads/logging/AdSystemEventLogger.h"
#include "analytics/Flurry.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

namespace {

std::string NoFillReason(AdSystemEventLogger::CacheFailSource source) {
    using Source = AdSystemEventLogger::CacheFailSource;
    switch (source) {
        case Source::Timeout:
            return "NoFillCacheTimeout";
        case Source::Waterfall:
            return "NoFillEndOfWaterfall";
        default:
            return "NoFill";
    }
}

}  // namespace

std::string AdTrackingSystemLogger::GetAdPrefix(AdType adType) {
    switch (adType) {
        case AdType::Interstitial:
            return "int_";
        case AdType::Video:
            return "vid_";
        default:
            return {};
    }
}

void AdTrackingSystemLogger::LogFlow(AdType adType, const std::string& locationId, const std::string& providerTier,
                                     const std::string& flowId, const std::string& result) {
    // With tier "A" and result "Fill" the parameter is "Outcome" = "A;Fill"; the location and flow
    // appear only in the event's name.
    Flurry::LogEventWithAParameter(Format(EVENT_FLOW_FORMAT, GetAdPrefix(adType), locationId, flowId),
                                   EVENT_OUTCOME_KEY, Format(EVENT_OUTCOME_FORMAT, providerTier, result));
}

void AdTrackingSystemLogger::LogFlow(AdType adType, const AdLocationInfo& location, const std::string& flowId,
                                     const std::string& result) {
    LogFlow(adType, location.id, AdSystemManager::GetNextProviderInWaterfall(location), flowId, result);
}

void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& location) {
    LogAttemptToShowButtonFlow(location, AdSystemManager::IsCached(location));
}

void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& location, bool isLoaded) {
    // This comes before isLoaded is looked at, so without the logger a "Fill" is dropped too.
    if (!_adSystemEventLogger) {
        return;
    }
    LogAttemptToShowButtonFlow(location,
                               isLoaded ? std::string("Fill") : NoFillReason(_adSystemEventLogger->cacheFailSource));
}

// Pass the result as a std::string: a bare literal prefers the conversion to bool and would pick
// the overload above, which takes it as loaded.
void AdTrackingSystemLogger::LogAttemptToShowButtonFlow(const AdLocationInfo& location, const std::string& result) {
    LogFlow(AdType::Video, location, FLOW_ATTEMPT_TO_SHOW_BUTTON, result);
}

void AdTrackingSystemLogger::LogVideoAdButtonClick(const AdLocationInfo& location) {
    // Here the tier is the parameter's key and "Click" its value, unlike the flow events, whose
    // key is fixed.
    Flurry::LogEventWithAParameter(Format(EVENT_BUTTON_CLICK_FORMAT, location.id),
                                   AdSystemManager::GetNextProviderInWaterfall(location), EVENT_BUTTON_CLICK_VALUE);
}

void AdTrackingSystemLogger::LogAttemptToCacheResult(AdType adType, const std::string& providerTier,
                                                     const std::string& result) {
    Flurry::LogEventWithAParameter(Format(EVENT_CACHE_RESULT_FORMAT, GetAdPrefix(adType), EVENT_CACHE_RESULT),
                                   EVENT_OUTCOME_KEY, Format(EVENT_OUTCOME_FORMAT, providerTier, result));
}

}  // namespace zemlin

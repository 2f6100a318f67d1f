#pragma once

#include <string>

#include "ads/AdType.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct AdLocationInfo;
class AdSystemEventLogger;

/// Reports the flow of every ad to analytics: each attempt to show a video button, with whether a video was there or
/// why not, each tap on one, and what became of each attempt to cache or show an ad. Flow events are named after the
/// ad type and the location, "vid_home_videos;Attempt to show button", with the waterfall's tier and the result as
/// their "Outcome".
class AdTrackingSystemLogger {
public:
    static constexpr char EVENT_FLOW_FORMAT[] = "{0}{1};{2}";
    static constexpr char EVENT_OUTCOME_KEY[] = "Outcome";
    static constexpr char EVENT_OUTCOME_FORMAT[] = "{0};{1}";
    static constexpr char EVENT_BUTTON_CLICK_FORMAT[] = "{0}_generic";
    static constexpr char EVENT_BUTTON_CLICK_VALUE[] = "Click";
    static constexpr char EVENT_CACHE_RESULT_FORMAT[] = "{0}{1}";
    static constexpr char EVENT_CACHE_RESULT[] = "AttemptToCacheResult";
    static constexpr char FLOW_ATTEMPT_TO_SHOW_BUTTON[] = "Attempt to show button";

    /// "int_", "vid_", or empty for any other type.
    static std::string GetAdPrefix(AdType adType);

    static void LogFlow(AdType adType, const std::string& locationId, const std::string& providerTier,
                        const std::string& flowId, const std::string& result);
    /// With the tier that the location's waterfall asks next.
    static void LogFlow(AdType adType, const AdLocationInfo& location, const std::string& flowId,
                        const std::string& result);

    /// With "Fill" when the location's video is loaded, else the reason of the last failure to cache one.
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location);
    /// Logs nothing before the ad system has made its event logger, which knows why no video came.
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location, bool isLoaded);
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location, const std::string& result);
    static void LogVideoAdButtonClick(const AdLocationInfo& location);
    static void LogAttemptToCacheResult(AdType adType, const std::string& providerTier, const std::string& result);

    /// The ad system's event logger registers itself when it is made.
    static void SetAdSystemEventLogger(AdSystemEventLogger* logger) { _adSystemEventLogger = logger; }
    static AdSystemEventLogger* adSystemEventLogger() { return _adSystemEventLogger; }

private:
    static inline constinit AdSystemEventLogger* _adSystemEventLogger = nullptr;
};

}  // namespace zemlin

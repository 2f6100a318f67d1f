#pragma once

#include <string>

#include "foundation/UsingEngine.h"

namespace zemlin {

struct AdLocationInfo;

/// Reports how the player meets the rewarded-video buttons: each attempt to show one, with whether a video was there,
/// and each tap on one.
class AdTrackingSystemLogger {
public:
    /// With "Fill" when the location's video is loaded, else the reason of the last failure to cache one.
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location);
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location, bool isLoaded);
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& location, const std::string& result);
    static void LogVideoAdButtonClick(const AdLocationInfo& location);
};

}  // namespace zemlin

#pragma once

#include "ads/AdLocationInfo.h"

namespace zemlin {

/// Tells analytics where a video button was about to show, and whether it had an ad to show.
class AdTrackingSystemLogger {
public:
    static void LogAttemptToShowButtonFlow(const AdLocationInfo& /*location*/, bool /*isCached*/) {
        // TODO(ads): the button flow's analytics event
    }
};

}  // namespace zemlin

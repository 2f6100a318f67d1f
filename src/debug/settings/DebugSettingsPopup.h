#pragma once

namespace zemlin {

/// The hidden support page's switches that other systems read.
class DebugSettingsPopup {
public:
    /// Has the ad system load every slot again, also those that hold an ad.
    static inline bool forceRefreshAdSystem = false;
};

}  // namespace zemlin

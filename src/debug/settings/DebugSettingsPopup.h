#pragma once

#include "ui/popups/UIPopup.h"

namespace zemlin {

/// "DebugSettingsPopup": the developers' switches and the doors to the testers. Its buttons are its content; the
/// popup keeps the switches that other systems read.
class DebugSettingsPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<DebugSettingsPopup>& type);

    /// Has the ad system load every slot again, also those that hold an ad.
    static inline bool forceRefreshAdSystem = false;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
};

}  // namespace zemlin

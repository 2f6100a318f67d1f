#pragma once

namespace zemlin {

/// The switch that records the game for a demo video: farther sight and a quality level of its own. It is stored in
/// the preferences and changed only by tooling before the game runs; a running game only reads it.
class DemoVideoModeManager {
public:
    static constexpr const char* DEMO_VIDEO_MODE_IS_ENABLED = "DEMO_VIDEO_MODE_IS_ENABLED";

    /// The preference holds 1; any other value is off.
    static bool IsEnabled();
    /// Once frames run it only logs. Before, it stores the switch and selects the matching quality level.
    static void SetIsEnabled(bool enabled);
    /// Selects the quality level of the stored switch again.
    static void RefreshIsEnabled();
};

}  // namespace zemlin

#pragma once

namespace zemlin {

/// The switch that records the game for a demo video: farther sight and a quality level of its own.
class DemoVideoModeManager {
public:
    static bool IsEnabled() {
        // TODO(presentation): read the stored switch
        return false;
    }
};

}  // namespace zemlin

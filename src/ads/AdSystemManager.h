#pragma once

namespace zemlin {

/// The one door to the ad system.
class AdSystemManager {
public:
    /// Makes the ad facade if there is none, and has it cache its slots again.
    static void CreateAdSystemManager();
    /// Whether `CreateAdSystemManager` has made it.
    static bool IsCreated();
};

}  // namespace zemlin

#pragma once

namespace zemlin {

/// The pickup that gives one of several effects at random.
class MysteryPowerup {
public:
    /// Seconds that a board from this pickup lasts.
    static constexpr float GetRandomHoverboardDuration() { return 15; }
};

}  // namespace zemlin

#pragma once

namespace zemlin {

/// Rewards a player who comes back after days away.
class WelcomeBackRewardManager {
public:
    // TODO(rewards): read the last visit and queue what is due
    static void Init() {}
};

}  // namespace zemlin

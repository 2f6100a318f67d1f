#pragma once

namespace zemlin {

/// Reports how a new player gets through the first minutes.
class OnboardingTracking {
public:
    // TODO(missions): send the onboarding events that are still pending
    static void OnApplicationQuit() {}
};

}  // namespace zemlin

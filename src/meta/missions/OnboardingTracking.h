#pragma once

#include <string_view>

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Once the tutorial is over, records which screens a new player opens after the first front screen and after the
/// first game-over screen, and sends each of these two flows once to analytics, when it has five more screens or at
/// quit. Every screen and popup reports its name when it is about to show. Main thread only.
class OnboardingTracking {
public:
    ENGINE_NESTED_ENUM(ScreenType, Gameover = 0, FrontScreen = 1);

    // Each flow's flag is kept under the key that names the other flow. Installed games have them so.
    static constexpr const char* PLAYER_PREF_ONBOARDING_GAMEOVER_LOG_KEY = "ShouldLogFrontScreenFlow";
    static constexpr const char* PLAYER_PREF_ONBOARDING_FRONTSCREEN_LOG_KEY = "ShouldLogGameoverScreenFlow";
    /// A flow is sent once its list holds more names than this less one.
    static constexpr int LOG_LIMIT = 6;

    static void EnableOnboardingTracking(ScreenType flow);
    static void DisableOnboardingTracking(ScreenType flow);
    static bool IsTrackingActiveFor(ScreenType flow);
    static bool IsTrackingActive();

    static void LogScreenFlow(std::string_view screenName);
    /// Sends the flows that are still tracked, with what they gathered.
    static void OnApplicationQuit();

private:
    static void QueueOnboardingEvents(std::string_view screenName);
    static void DispatchQueuedEventsIfNeeded(ScreenType flow);
    static bool LogLimitReached(ScreenType flow);
    static void DispatchEvents(ScreenType flow);
};

}  // namespace zemlin

/*
 * Screen names arrive through `LogScreenFlow` and are gathered into two lists in memory, one per
 * flow, while a saved flag tells whether the flow is still wanted. A list that reaches the limit
 * is joined into one analytics event and its flag is deleted; quitting sends shorter lists the
 * same way. The flags outlive the application but the lists do not, so a flow that had nothing to
 * send gathers anew at the next launch.
 */
#include "meta/missions/OnboardingTracking.h"

#include <string>
#include <vector>

#include "analytics/Flurry.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

/// Names since the flow's own screen, for as long as the application runs.
struct State {
    std::vector<std::string> listOfScreensAfterGameover;
    std::vector<std::string> listOfScreensAfterFrontscreen;
};

constinit FirstUse<State> state;

constexpr std::string_view FRONT_SCREEN = "FrontScreen";
constexpr std::string_view GAME_OVER_SCREEN = "GameOverScreen";
constexpr const char* SCREEN_ORDER = "Screen order";

const char* KeyOf(OnboardingTracking::ScreenType flow) {
    return flow == OnboardingTracking::ScreenType::Gameover
               ? OnboardingTracking::PLAYER_PREF_ONBOARDING_GAMEOVER_LOG_KEY
               : OnboardingTracking::PLAYER_PREF_ONBOARDING_FRONTSCREEN_LOG_KEY;
}

std::vector<std::string>& ListOf(OnboardingTracking::ScreenType flow) {
    return flow == OnboardingTracking::ScreenType::Gameover ? state->listOfScreensAfterGameover
                                                            : state->listOfScreensAfterFrontscreen;
}

/// A flow's list starts with its own screen; every later screen joins each flow that has started.
void Append(OnboardingTracking::ScreenType flow, std::string_view startScreen, std::string_view screenName) {
    std::vector<std::string>& list = ListOf(flow);
    // Names before the flow's own screen are dropped. Once the list has begun, that screen is
    // added again like any other name.
    if (list.empty() && screenName != startScreen) {
        return;
    }
    list.emplace_back(screenName);
}

}  // namespace

void OnboardingTracking::EnableOnboardingTracking(ScreenType flow) {
    Preferences::SetInteger(KeyOf(flow), 1);
    Preferences::Flush();
}

void OnboardingTracking::DisableOnboardingTracking(ScreenType flow) {
    // The key is removed, not set to 0; `IsTrackingActiveFor` reads a missing key as 0.
    Preferences::Delete(KeyOf(flow));
    Preferences::Flush();
}

bool OnboardingTracking::IsTrackingActiveFor(ScreenType flow) {
    return Preferences::Integer(KeyOf(flow), 0) != 0;
}

bool OnboardingTracking::IsTrackingActive() {
    return IsTrackingActiveFor(ScreenType::Gameover) || IsTrackingActiveFor(ScreenType::FrontScreen);
}

void OnboardingTracking::LogScreenFlow(std::string_view screenName) {
    if (IsTrackingActive()) {
        QueueOnboardingEvents(screenName);
    }
}

// The flows are handled apart: with both tracked, a game-over screen after the front screen joins
// the first list and begins the second.
void OnboardingTracking::QueueOnboardingEvents(std::string_view screenName) {
    if (IsTrackingActiveFor(ScreenType::FrontScreen)) {
        Append(ScreenType::FrontScreen, FRONT_SCREEN, screenName);
        if (!ListOf(ScreenType::FrontScreen).empty()) {
            DispatchQueuedEventsIfNeeded(ScreenType::FrontScreen);
        }
    }
    if (IsTrackingActiveFor(ScreenType::Gameover)) {
        Append(ScreenType::Gameover, GAME_OVER_SCREEN, screenName);
        if (!ListOf(ScreenType::Gameover).empty()) {
            DispatchQueuedEventsIfNeeded(ScreenType::Gameover);
        }
    }
}

void OnboardingTracking::DispatchQueuedEventsIfNeeded(ScreenType flow) {
    if (LogLimitReached(flow)) {
        DispatchEvents(flow);
    }
}

bool OnboardingTracking::LogLimitReached(ScreenType flow) {
    // With the limit at 6 this holds from the sixth name on: the flow's own screen and five after
    // it.
    return static_cast<int>(ListOf(flow).size()) > LOG_LIMIT - 1;
}

void OnboardingTracking::DispatchEvents(ScreenType flow) {
    const std::vector<std::string>& list = ListOf(flow);
    // A list with just the flow's own screen has nothing to tell, so the flag stays set for a
    // later launch.
    if (list.size() < 2) {
        return;
    }
    DisableOnboardingTracking(flow);
    std::string order;
    // Entry 0 is the flow's own screen, which the event name already tells. A list of FrontScreen,
    // A, B is sent as "A,B".
    for (std::size_t i = 1; i < list.size(); ++i) {
        order += i == 1 ? "" : ",";
        order += list[i];
    }
    const char* event = flow == ScreenType::FrontScreen ? "Front screen flow" : "Game over screen flow";
    Flurry::LogEventWithAParameter(event, SCREEN_ORDER, order);
}

void OnboardingTracking::OnApplicationQuit() {
    if (!IsTrackingActive()) {
        return;
    }
    // A flow sent earlier in this run has stopped being tracked, and is not sent twice.
    for (const ScreenType flow : {ScreenType::Gameover, ScreenType::FrontScreen}) {
        if (IsTrackingActiveFor(flow)) {
            DispatchEvents(flow);
        }
    }
}

}  // namespace zemlin

/*
 * Chooses the bridge for the running platform and passes the game's Flurry calls on to it. Events
 * and EndSession go through ForwardInSession, which drops them until StartSession has set the
 * flag, while settings such as the user id go through Forward at any time. Both reach the bridge
 * through platformBridge, which looks it up on first use, and both do nothing where there is none.
 */
#include "analytics/sdk/FlurryAnalytics.h"

#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "analytics/sdk/FlurryAnalyticsIOS.h"
#include "analytics/sdk/FlurryAnalyticsSimulated.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

using Bridge = IFlurryAnalyticsBridge;

constinit bool _initialized = false;
// Null means either not looked up yet or no bridge here; in the second case platformBridge simply
// tries again at each call.
constinit Bridge* _platformBridge = nullptr;

// The devices are tested first, then the editors get the simulated bridge, and whatever is left
// gets null. The bridges are static objects, so nobody deletes the pointer.
Bridge* CreateBridge() {
    if (PlatformManager::Get() == PlatformKind::Android) {
        return &FlurryAnalyticsAndroid::CreatePlugin();
    }
    if (PlatformManager::Get() == PlatformKind::iOS) {
        return &FlurryAnalyticsIOS::CreatePlugin();
    }
    return PlatformManager::IsEditor() ? &FlurryAnalyticsSimulated::CreatePlugin() : nullptr;
}

// `operation` is a pointer to a member function of the interface, so the virtual call ends in the
// platform's own class.
void Forward(auto operation, const auto&... arguments) {
    if (Bridge* bridge = FlurryAnalytics::platformBridge()) {
        (bridge->*operation)(arguments...);
    }
}

void ForwardInSession(auto operation, const auto&... arguments) {
    if (_initialized) {
        Forward(operation, arguments...);
    }
}

}  // namespace

// Answers from its own list, without asking for the bridge. A platform added to CreateBridge has
// to be added here too, or the two disagree.
bool FlurryAnalytics::isSupportedOnPlatform() {
    switch (PlatformManager::Get()) {
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
        case PlatformKind::iOS:
        case PlatformKind::Android:
            return true;
        default:
            return false;
    }
}

bool FlurryAnalytics::wasInitialized() {
    return _initialized;
}

IFlurryAnalyticsBridge* FlurryAnalytics::platformBridge() {
    if (!_platformBridge) {
        _platformBridge = CreateBridge();
    }
    return _platformBridge;
}

void FlurryAnalytics::StartSession(const std::string& apiKey) {
    if (Bridge* bridge = platformBridge()) {
        bridge->StartSession(apiKey);
        // Set after the bridge's call and only where a bridge exists, so elsewhere wasInitialized
        // stays false and events go on being dropped.
        _initialized = true;
    }
}

void FlurryAnalytics::EndSession() {
    ForwardInSession(&Bridge::EndSession);
}

void FlurryAnalytics::LogEvent(const std::string& eventName) {
    ForwardInSession(&Bridge::LogEvent, eventName);
}

void FlurryAnalytics::LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    ForwardInSession(&Bridge::LogEventWithParams, eventName, parameters);
}

void FlurryAnalytics::LogTimedEvent(const std::string& eventName) {
    ForwardInSession(&Bridge::LogTimedEvent, eventName);
}

void FlurryAnalytics::LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters) {
    ForwardInSession(&Bridge::LogTimedEventWithParams, eventName, parameters);
}

void FlurryAnalytics::EndTimedEvent(const std::string& eventName) {
    ForwardInSession(&Bridge::EndTimedEvent, eventName);
}

void FlurryAnalytics::LogPageView() {
    ForwardInSession(&Bridge::LogPageView);
}

// This overload reports an error to Flurry; the one with a single message writes to the debug log
// and does not touch the bridge.
void FlurryAnalytics::LogError(const std::string& errorId, const std::string& message, const std::string& errorClass) {
    ForwardInSession(&Bridge::LogError, errorId, message, errorClass);
}

void FlurryAnalytics::SetUserId(const std::string& userId) {
    Forward(&Bridge::SetUserId, userId);
}

void FlurryAnalytics::SetAge(int age) {
    Forward(&Bridge::SetAge, age);
}

void FlurryAnalytics::SetGender(Gender gender) {
    Forward(&Bridge::SetGender, gender);
}

void FlurryAnalytics::SetContinueSessionMillis(std::int64_t milliseconds) {
    Forward(&Bridge::SetContinueSessionMillis, milliseconds);
}

void FlurryAnalytics::SetCaptureUncaughtExceptions(bool value) {
    Forward(&Bridge::SetCaptureUncaughtExceptions, value);
}

void FlurryAnalytics::EnableNativeLogs(bool value) {
    Forward(&Bridge::SetDebugLogsEnabled, value);
}

void FlurryAnalytics::LogError(std::string_view message) {
    QuexDebug::LogError("[FlurryAnalytics] " + std::string(message));
}

}  // namespace zemlin

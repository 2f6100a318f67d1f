#pragma once

#include <string_view>

#include "analytics/sdk/IFlurryAnalyticsBridge.h"

namespace zemlin {

/// The plug-in in front of the Flurry SDK. On a platform without a bridge it does nothing. Main thread only.
class FlurryAnalytics {
public:
    /// Android, iPhone and the editors.
    static bool isSupportedOnPlatform();
    /// Whether a session was ever started. Ending it changes nothing.
    static bool wasInitialized();
    static IFlurryAnalyticsBridge* platformBridge();

    static void StartSession(const std::string& apiKey);

    // Dropped before the first session.
    static void EndSession();
    static void LogEvent(const std::string& eventName);
    static void LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters);
    static void LogTimedEvent(const std::string& eventName);
    static void LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters);
    static void EndTimedEvent(const std::string& eventName);
    static void LogPageView();
    static void LogError(const std::string& errorId, const std::string& message, const std::string& errorClass);

    // May be set before it.
    static void SetUserId(const std::string& userId);
    static void SetAge(int age);
    static void SetGender(Gender gender);
    static void SetContinueSessionMillis(std::int64_t milliseconds);
    static void SetCaptureUncaughtExceptions(bool value);
    static void EnableNativeLogs(bool value);

private:
    // Its own messages: errors go to the debug log under the class's name, the rest nowhere.
    static void LogError(std::string_view message);
    static void Log(std::string_view /*message*/) {}
};

}  // namespace zemlin

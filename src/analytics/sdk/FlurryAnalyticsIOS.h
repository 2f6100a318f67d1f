/*
 * Declares the iPhone's bridge, a single shared object that FlurryAnalytics reaches through
 * CreatePlugin and uses through the interface. Two of the interface's calls end here in empty
 * bodies, because the platform has nothing to do for them.
 */
#pragma once

#include "analytics/sdk/IFlurryAnalyticsBridge.h"

namespace zemlin {

/// Calls the functions of the plug-in's native library, which ends its own sessions.
class FlurryAnalyticsIOS final : public IFlurryAnalyticsBridge {
public:
    static constexpr char NATIVE_LIBRARY[] = "libFlurryAnalytics";

    static FlurryAnalyticsIOS& instance();
    // Creates nothing, in spite of the name: it returns the same static object at each call, so
    // the caller does not own it.
    static FlurryAnalyticsIOS& CreatePlugin() { return instance(); }

    void StartSession(const std::string& apiKey) override;
    void EndSession() override {}
    void LogEvent(const std::string& eventName) override;
    void LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters) override;
    void LogTimedEvent(const std::string& eventName) override;
    void LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters) override;
    void EndTimedEvent(const std::string& eventName) override;
    void LogPageView() override;
    void LogError(const std::string& errorId, const std::string& message, const std::string& errorClass) override;
    void SetUserId(const std::string& userId) override;
    void SetAge(int age) override;
    void SetGender(Gender gender) override;
    void SetContinueSessionMillis(std::int64_t milliseconds) override;
    // Crash reporting is a constant handed over when the session starts, so a later switch would
    // have nothing to act on.
    void SetCaptureUncaughtExceptions(bool) override {}
    void SetDebugLogsEnabled(bool value) override;
};

}  // namespace zemlin

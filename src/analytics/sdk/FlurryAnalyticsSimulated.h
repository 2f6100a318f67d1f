/*
 * Gives the editors a bridge whose calls do nothing, so that game code runs the same path as on a
 * device, wasInitialized turning true included, without sending anything.
 */
#pragma once

#include "analytics/sdk/IFlurryAnalyticsBridge.h"

namespace zemlin {

/// Swallows everything.
class FlurryAnalyticsSimulated final : public IFlurryAnalyticsBridge {
public:
    static FlurryAnalyticsSimulated& CreatePlugin() {
        // Initialised at compile time and shared by all callers, so repeated calls return the same
        // object and nothing has to be freed.
        static constinit FlurryAnalyticsSimulated _instance;
        return _instance;
    }

    void StartSession(const std::string&) override {}
    void EndSession() override {}
    void LogEvent(const std::string&) override {}
    void LogEventWithParams(const std::string&, const FlurryParameters&) override {}
    void LogTimedEvent(const std::string&) override {}
    void LogTimedEventWithParams(const std::string&, const FlurryParameters&) override {}
    void EndTimedEvent(const std::string&) override {}
    void LogPageView() override {}
    void LogError(const std::string&, const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetAge(int) override {}
    void SetGender(Gender) override {}
    void SetContinueSessionMillis(std::int64_t) override {}
    void SetCaptureUncaughtExceptions(bool) override {}
    void SetDebugLogsEnabled(bool) override {}
};

}  // namespace zemlin

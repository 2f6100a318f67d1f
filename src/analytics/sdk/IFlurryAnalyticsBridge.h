#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The native side takes it as a plain 32-bit number.
enum class Gender : std::int32_t { Unknown = -1, Female = 0, Male = 1 };

using FlurryParameters = OrderedMap<std::string, std::string>;

/// One platform's way to the Flurry SDK. Nothing ever comes back from it.
class IFlurryAnalyticsBridge {
public:
    virtual void StartSession(const std::string& apiKey) = 0;
    virtual void EndSession() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEventWithParams(const std::string& eventName, const FlurryParameters& parameters) = 0;
    virtual void LogTimedEvent(const std::string& eventName) = 0;
    virtual void LogTimedEventWithParams(const std::string& eventName, const FlurryParameters& parameters) = 0;
    virtual void EndTimedEvent(const std::string& eventName) = 0;
    virtual void LogPageView() = 0;
    virtual void LogError(const std::string& errorId, const std::string& message, const std::string& errorClass) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAge(int age) = 0;
    virtual void SetGender(Gender gender) = 0;
    virtual void SetContinueSessionMillis(std::int64_t milliseconds) = 0;
    virtual void SetCaptureUncaughtExceptions(bool value) = 0;
    virtual void SetDebugLogsEnabled(bool value) = 0;

protected:
    ~IFlurryAnalyticsBridge() = default;

    /// Parameters cross to the native side as one JSON object.
    static std::string Encode(const FlurryParameters& parameters);
};

}  // namespace zemlin

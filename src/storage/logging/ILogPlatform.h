#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "engine/runtime/Object.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class LogCategory;

/// A message that has not been formatted yet. It refers to the caller's values, so it is good for the call only.
struct LogMessage {
    int level = 0;  ///< 0 is the most important.
    const Object* context = nullptr;
    std::string_view format;
    std::span<const FormatArgument> arguments;
};

/// Where the categories' messages go. Called from any thread.
class ILogPlatform {
public:
    virtual ~ILogPlatform() = default;

    virtual void LogFormat(const LogCategory& category, const LogMessage& message) = 0;
    virtual void LogWarningFormat(const LogCategory& category, const LogMessage& message) = 0;
    virtual void LogErrorFormat(const LogCategory& category, const LogMessage& message) = 0;
    virtual void LogException(const LogCategory& category, int level, const std::exception& error) = 0;
    virtual void LogLongString(const LogCategory& category, int level, std::string_view data) = 0;
};

/// Writes to the engine's console whatever the category's levels let through.
class LogPlatformEngineLean : public ILogPlatform {
public:
    void LogFormat(const LogCategory& category, const LogMessage& message) override;
    void LogWarningFormat(const LogCategory& category, const LogMessage& message) override;
    void LogErrorFormat(const LogCategory& category, const LogMessage& message) override;
    void LogException(const LogCategory& category, int level, const std::exception& error) override;
    void LogLongString(const LogCategory& category, int level, std::string_view data) override;
};

/// Silences every category.
class LogPlatformDummy : public ILogPlatform {
public:
    void LogFormat(const LogCategory&, const LogMessage&) override {}
    void LogWarningFormat(const LogCategory&, const LogMessage&) override {}
    void LogErrorFormat(const LogCategory&, const LogMessage&) override {}
    void LogException(const LogCategory&, int, const std::exception&) override {}
    void LogLongString(const LogCategory&, int, std::string_view) override {}
};

}  // namespace zemlin

#pragma once

#include <exception>
#include <string_view>

#include "engine/runtime/Object.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The game's plain debug log: straight to the console, without categories or levels.
class QuexDebug {
public:
    /// Characters. A longer plain message is written in numbered parts.
    static constexpr int ENGINE_LOG_MAXIMUM_CHAR_LIMIT = 15500;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& error, const Object* context = nullptr);

    static void LogFormat(std::string_view format, const auto&... arguments) {
        LogFormat(NO_CONTEXT, format, arguments...);
    }
    static void LogFormat(const Object* context, std::string_view format, const auto&... arguments) {
        LogWhole(Format(format, arguments...), context);
    }
    static void LogWarningFormat(std::string_view format, const auto&... arguments) {
        LogWarning(Format(format, arguments...));
    }
    static void LogWarningFormat(const Object* context, std::string_view format, const auto&... arguments) {
        LogWarning(Format(format, arguments...), context);
    }
    static void LogErrorFormat(std::string_view format, const auto&... arguments) {
        LogError(Format(format, arguments...));
    }
    static void LogErrorFormat(const Object* context, std::string_view format, const auto&... arguments) {
        LogError(Format(format, arguments...), context);
    }

    // Assertions are switched off.
    static void LogAssertion(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogAssertionFormat(const auto&...) {}

    static bool MessageExceedsLimit(std::string_view text);
    static void LogExtendedMessage(std::string_view text, const Object* context = nullptr);

private:
    static constexpr const Object* NO_CONTEXT = nullptr;

    static void LogWhole(std::string_view message, const Object* context);
};

}  // namespace zemlin

#pragma once

#include <string>
#include <vector>

#include "storage/logging/ILogPlatform.h"

namespace zemlin {

struct LogCategorySettings;

/// How important a message is, as a number or a member of any enumeration. 0 is the most important.
struct LogLevel {
    LogLevel(int number) : value(number) {}

    template <class Enumeration>
        requires std::is_enum_v<Enumeration>
    LogLevel(Enumeration member) : value(static_cast<int>(member)) {}

    int value;
};

/// A named channel of the framework's log, with the levels that the static settings give it. Nothing is formatted or
/// allocated for a message that is not wanted. Usable from any thread.
class LogCategory {
public:
    struct Identity {
        std::string className;  ///< What the settings file knows it by, besides its text.
        std::string text;
        std::vector<std::string> callstackPrefixes;
    };

    /// The log manager installs the console unless another platform was set before the first use of `Log`.
    static ILogPlatform* LogEngine;

    LogCategory(int id, Identity identity) : _id(id), _identity(std::move(identity)) {}

    int CategoryId() const { return _id; }
    const std::string& CategoryText() const { return _identity.text; }
    const std::string& ClassName() const { return _identity.className; }
    /// How the lines of a stack trace begin that belong to this category.
    const std::vector<std::string>& GetCallstackPrefixes() const { return _identity.callstackPrefixes; }

    const std::string& MessagePrefix() const { return _messagePrefix; }
    /// Messages up to this level are written.
    int Level() const { return _level; }
    /// How many of the least important written levels go without a stack trace.
    int HideStackLevel() const { return _hideStackLevel; }

    /// Completes the entry, and takes the levels and the prefix from it. Answers whether the entry changed.
    bool ApplySetting(LogCategorySettings& entry);

    void LogFormat(int level, std::string_view format, const auto&... arguments) const {
        Write(&ILogPlatform::LogFormat, level, nullptr, format, {arguments...});
    }
    void LogFormat(const Object* context, int level, std::string_view format, const auto&... arguments) const {
        Write(&ILogPlatform::LogFormat, level, context, format, {arguments...});
    }
    void LogWarningFormat(int level, std::string_view format, const auto&... arguments) const {
        Write(&ILogPlatform::LogWarningFormat, level, nullptr, format, {arguments...});
    }
    void LogWarningFormat(const Object* context, int level, std::string_view format, const auto&... arguments) const {
        Write(&ILogPlatform::LogWarningFormat, level, context, format, {arguments...});
    }
    /// The format is deduced so that a level of 0 cannot pass for a null text.
    void LogErrorFormat(const std::convertible_to<std::string_view> auto& format, const auto&... arguments) const {
        Write(&ILogPlatform::LogErrorFormat, 0, nullptr, format, {arguments...});
    }
    void LogErrorFormat(LogLevel level, std::string_view format, const auto&... arguments) const {
        Write(&ILogPlatform::LogErrorFormat, level.value, nullptr, format, {arguments...});
    }
    void LogErrorFormat(const Object* context, LogLevel level, std::string_view format,
                        const auto&... arguments) const {
        Write(&ILogPlatform::LogErrorFormat, level.value, context, format, {arguments...});
    }
    void LogException(const std::exception& error) const { LogException(0, error); }
    void LogException(LogLevel level, const std::exception& error) const;
    void LogLongString(LogLevel level, std::string_view data) const;

private:
    using Operation = void (ILogPlatform::*)(const LogCategory&, const LogMessage&);

    void Write(Operation operation, int level, const Object* context, std::string_view format,
               std::initializer_list<FormatArgument> arguments) const;

    int _id;
    Identity _identity;
    std::string _messagePrefix;
    int _level = 0;
    int _hideStackLevel = 0;
};

}  // namespace zemlin

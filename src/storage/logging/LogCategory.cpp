/*
 * Forwards a category's messages to the current platform, and copies levels and prefix out of a
 * settings entry. Nothing is filtered here: the platform receives the category with each message
 * and has to compare the levels itself.
 */
#include "storage/logging/LogCategory.h"

#include "storage/logging/LogSettings.h"

namespace zemlin {

namespace {

/// Reading the settings may log before the manager has chosen a platform.
ILogPlatform& Platform() {
    static auto& console = *new LogPlatformEngineLean;
    return LogCategory::LogEngine ? *LogCategory::LogEngine : console;
}

}  // namespace

// Constant initialization sets this before any dynamic initializer runs, so a platform installed
// by one is not overwritten later.
constinit ILogPlatform* LogCategory::LogEngine = nullptr;

bool LogCategory::ApplySetting(LogCategorySettings& entry) {
    // Compared before the lines below overwrite the entry. Levels do not count as a change, since
    // they flow only from the entry to the category.
    const bool changes = entry.categoryClassName != ClassName() || entry.categoryText != CategoryText() ||
                         !entry.hasInitializedMessagePrefix;
    entry.categoryClassName = ClassName();
    entry.categoryText = CategoryText();
    // Only the first pass writes the default prefix, such as "Pool - "; later passes keep what the
    // entry holds.
    if (!std::exchange(entry.hasInitializedMessagePrefix, true)) {
        entry.messagePrefix = CategoryText() + " - ";
    }
    _level = entry.logLevel;
    _hideStackLevel = entry.hideStackLevel;
    _messagePrefix = entry.messagePrefix;
    return changes;
}

void LogCategory::LogException(LogLevel level, const std::exception& error) const {
    Platform().LogException(*this, level.value, error);
}

void LogCategory::LogLongString(LogLevel level, std::string_view data) const {
    Platform().LogLongString(*this, level.value, data);
}

void LogCategory::Write(Operation operation, int level, const Object* context, std::string_view format,
                        std::initializer_list<FormatArgument> arguments) const {
    (Platform().*operation)(*this, {level, context, format, arguments});
}

}  // namespace zemlin

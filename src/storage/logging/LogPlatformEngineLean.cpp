/*
 * Filters messages by the levels of their category and writes the wanted ones to the engine's
 * console. The platform's methods all pass through WriteIfWanted, which decides whether to write
 * and whether a stack trace goes along. Long strings are cut at line feeds into several console
 * messages.
 */
#include "engine/platform/Console.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Unicode.h"
#include "storage/logging/LogCategory.h"

namespace zemlin {

namespace {

constexpr std::size_t LONGEST_PIECE = 768;  ///< Characters.

// With a level of 3 and a hide level of 1, messages of level 0 to 2 are written with a trace,
// level 3 without one, and level 4 is dropped.
template <class Write>
void WriteIfWanted(const LogCategory& category, int level, ConsoleKind kind, const Write& write) {
    if (level > category.Level()) {
        return;
    }
    if (level <= category.Level() - category.HideStackLevel()) {
        write();
        return;
    }
    Console::SetTraceMode(kind, StackTraceMode::None);
    // Puts the trace mode back to ProgramOnly even if the write throws.
    const ScopeExit restore([kind] { Console::SetTraceMode(kind, StackTraceMode::ProgramOnly); });
    write();
}

void WriteFormatted(const LogCategory& category, const LogMessage& message, ConsoleKind kind) {
    // The text is put together inside the callback, so an unwanted message costs no formatting.
    WriteIfWanted(category, message.level, kind, [&] {
        Console::Write(kind, category.MessagePrefix() + FormatList(message.format, message.arguments), message.context);
    });
}

void WriteInPieces(std::u32string_view text) {
    while (text.size() > LONGEST_PIECE) {
        // Cuts at the last line feed within reach. For 1000 characters with line feeds at 100 and
        // 700, the first message has 700 characters and 299 remain, the line feed itself being
        // dropped.
        const std::size_t lineFeed = text.rfind(U'\n', LONGEST_PIECE);
        if (lineFeed == std::u32string_view::npos) {
            // With no line feed in reach, the rest goes out as one message, however long it is.
            break;
        }
        Console::Message(Unicode::FromUtf32(text.substr(0, lineFeed)));
        text.remove_prefix(lineFeed + 1);
    }
    Console::Message(Unicode::FromUtf32(text));
}

}  // namespace

void LogPlatformEngineLean::LogFormat(const LogCategory& category, const LogMessage& message) {
    WriteFormatted(category, message, ConsoleKind::Message);
}

void LogPlatformEngineLean::LogWarningFormat(const LogCategory& category, const LogMessage& message) {
    WriteFormatted(category, message, ConsoleKind::Warning);
}

void LogPlatformEngineLean::LogErrorFormat(const LogCategory& category, const LogMessage& message) {
    WriteFormatted(category, message, ConsoleKind::Error);
}

void LogPlatformEngineLean::LogException(const LogCategory& category, int level, const std::exception& error) {
    WriteIfWanted(category, level, ConsoleKind::Exception, [&] { Console::Exception(error); });
}

void LogPlatformEngineLean::LogLongString(const LogCategory& category, int level, std::string_view data) {
    WriteIfWanted(category, level, ConsoleKind::Message, [&] { WriteInPieces(Unicode::ToUtf32(data)); });
}

}  // namespace zemlin

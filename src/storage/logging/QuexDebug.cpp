/*
 * Writes messages straight to the console, without categories or levels. Log splits a text that
 * exceeds the character limit into numbered parts, each under a heading that tells its position;
 * warnings, errors and exceptions go out whole. FirstPart picks each cut, and LogExtendedMessage
 * steps through the text by the length of the part it got.
 */
#include "storage/logging/QuexDebug.h"

#include "engine/platform/Console.h"
#include "engine/runtime/text/Unicode.h"

namespace zemlin {

namespace {

constexpr std::size_t LONGEST_PART = QuexDebug::ENGINE_LOG_MAXIMUM_CHAR_LIMIT;
// An index, so a part that ends at a separator has at least 5002 characters. Earlier separators
// are ignored, which avoids very short parts.
constexpr std::size_t EARLIEST_BREAK = 5001;

constexpr std::string_view PART_FORMAT =
    "<size=9><color=grey><b>(Extended log)</b> Part </color><color=silver><b>{0}</b></color>"
    "<color=grey> from index "
    "</color><color=olive><b>{1:n0}</b></color><color=grey>/</color><color=silver>{2:n0}</color>"
    "<color=grey> with a length of </color><color=silver><b>{3:n0}</b></color>"
    "<color=grey> characters:</color></size>\n{4}";

/// Up to a line's end if one comes late enough, else up to a word's.
std::u32string_view FirstPart(std::u32string_view text) {
    const std::u32string_view window = text.substr(0, LONGEST_PART);
    if (text.size() > LONGEST_PART) {
        // Line feeds are tried over the whole window before spaces, so a line feed at 5100 wins
        // over a later space.
        for (const char32_t separator : {U'\n', U' '}) {
            const std::size_t last = window.rfind(separator);
            if (last != std::u32string_view::npos && last >= EARLIEST_BREAK) {
                // The separator stays in the part, so the lengths of the parts add up to the whole
                // text.
                return window.substr(0, last + 1);
            }
        }
    }
    // Either the text fits, or no separator comes late enough and the cut falls at the limit, even
    // inside a word.
    return window;
}

}  // namespace

void QuexDebug::Log(std::string_view message, const Object* context) {
    MessageExceedsLimit(message) ? LogExtendedMessage(message, context) : LogWhole(message, context);
}

void QuexDebug::LogWarning(std::string_view message, const Object* context) {
    Console::Warning(message, context);
}

void QuexDebug::LogError(std::string_view message, const Object* context) {
    Console::Error(message, context);
}

void QuexDebug::LogException(const std::exception& error, const Object* context) {
    Console::Exception(error, context);
}

bool QuexDebug::MessageExceedsLimit(std::string_view text) {
    // A character takes at least one byte, so a text with few enough bytes needs no counting.
    return text.size() > LONGEST_PART && Unicode::Length(text) > LONGEST_PART;
}

void QuexDebug::LogExtendedMessage(std::string_view text, const Object* context) {
    const std::u32string characters = Unicode::ToUtf32(text);
    // Read before the loop, which switches traces off for every part but the last. Setting this
    // mode for the last part also restores it.
    const StackTraceMode traceMode = Console::TraceMode(ConsoleKind::Message);
    std::size_t start = 0;
    int number = 1;
    // The body runs at least once, so an empty text still gives one message.
    do {
        const std::u32string_view part = FirstPart(std::u32string_view(characters).substr(start));
        const bool isLast = start + part.size() == characters.size();
        Console::SetTraceMode(ConsoleKind::Message, isLast ? traceMode : StackTraceMode::None);
        LogWhole(Format(Culture::Current(), PART_FORMAT, number++, start, characters.size(), part.size(),
                        Unicode::FromUtf32(part)),
                 context);
        start += part.size();
    } while (start < characters.size());
}

void QuexDebug::LogWhole(std::string_view message, const Object* context) {
    Console::Message(message, context);
}

}  // namespace zemlin

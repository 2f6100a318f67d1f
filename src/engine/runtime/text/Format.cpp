/*
 * Expands composite formats by copying plain text up to the next brace and then deciding what the
 * brace means. `TakePlaceholder` parses one placeholder, and `Fill` has the argument write itself
 * and pads the result. Parsing and output advance together over one scanner, and any error
 * abandons the text built so far.
 */
#include "engine/runtime/text/Format.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Scanner.h"
#include "engine/runtime/text/Unicode.h"

namespace engine {

namespace {

/// For an index or a width; it keeps a damaged text from asking for gigabytes of padding.
constexpr std::size_t MOST_DIGITS = 4;

// `pattern` is a view into the format text, so a placeholder must not outlive it.
struct Placeholder {
    std::size_t index = 0;
    std::size_t width = 0;
    bool padsRight = false;
    std::string_view pattern;
};

// Reads "{0,-5:00}" as index 0, width 5, padding on the right and pattern "00". A failure leaves
// the scanner partway through, so the caller cannot try another reading from there.
std::optional<Placeholder> TakePlaceholder(Scanner& format) {
    const std::optional<int> index = format.Skip('{') ? format.TakeNumber(1, MOST_DIGITS) : std::nullopt;
    if (!index) {
        return std::nullopt;
    }
    Placeholder placeholder{.index = static_cast<std::size_t>(*index)};
    format.SkipSpace();
    if (format.Skip(',')) {
        format.SkipSpace();
        placeholder.padsRight = format.Skip('-');
        const std::optional<int> width = format.TakeNumber(1, MOST_DIGITS);
        if (!width) {
            return std::nullopt;
        }
        placeholder.width = *width;
        format.SkipSpace();
    }
    if (format.Skip(':')) {
        // Stops at either brace, so a pattern cannot contain one: a "{" here makes the closing
        // test below fail.
        placeholder.pattern = format.TakeUntilAny("{}");
    }
    return format.Skip('}') ? std::optional(placeholder) : std::nullopt;
}

std::string Fill(const Placeholder& placeholder, const FormatArgument& argument, const Culture& culture) {
    std::string text = argument.ToString(placeholder.pattern, culture);
    // The width is measured with `Unicode::Length`, not in bytes, and a longer text is never cut.
    if (const std::size_t length = Unicode::Length(text); length < placeholder.width) {
        text.insert(placeholder.padsRight ? text.size() : 0, placeholder.width - length, ' ');
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments, const Culture& culture) {
    std::string text;
    // The condition appends the plain text before it tests for the end, so text behind the last
    // placeholder is kept.
    for (Scanner rest(format); text += rest.TakeUntilAny("{}"), !rest.AtEnd();) {
        // Doubled braces must be tried before a placeholder; "{{0}}" then gives "{0}".
        if (rest.Skip("{{")) {
            text += '{';
        } else if (rest.Skip("}}")) {
            text += '}';
        } else if (const auto placeholder = TakePlaceholder(rest);
                   placeholder && placeholder->index < arguments.size()) {
            text += Fill(*placeholder, arguments[placeholder->index], culture);
        } else {
            // This inner call has a well-formed format and both its arguments, so it cannot end up
            // here again.
            throw FormatError(
                Format("The format \"{0}\" is malformed or needs more than {1} arguments.", format, arguments.size()));
        }
    }
    return text;
}

}  // namespace engine

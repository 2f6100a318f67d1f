/*
 * Turns durations, numbers and colours into short display text and reads hexadecimal colours back.
 * ToColor does the parsing and throws on bad digits; TryParseHexToColor cuts its input to six
 * digits, calls ToColor and turns that error into an empty result. Both colour writers share
 * RgbDigits, which drops the alpha.
 */
#include "foundation/text/DisplayText.h"

#include <charconv>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "foundation/GameHooks.h"

namespace zemlin {

namespace {

constexpr float FULL_BYTE = 255;
constexpr std::size_t RGB_DIGITS = 6;

/// From the pair of digits at that place.
float ChannelAt(std::string_view digits, std::size_t place) {
    // Without a full pair at that place the text is empty, which from_chars reports as an error,
    // so short input throws.
    const std::string_view pair = place + 2 <= digits.size() ? Text::Trimmed(digits.substr(place, 2)) : "";
    std::uint8_t byte = 0;
    const auto [end, problem] = std::from_chars(pair.begin(), pair.end(), byte, 16);
    // The end has to be checked as well: for "1G" from_chars succeeds with 1 and stops at the G.
    if (problem != std::errc() || end != pair.end()) {
        throw FormatError("'" + std::string(digits) + "' is no colour.");
    }
    return byte / FULL_BYTE;
}

std::string RgbDigits(Color color) {
    // Clamping keeps each channel to two digits: 1.2 becomes 1, then 255, then FF.
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * FULL_BYTE); };
    return Format("{0:X2}{1:X2}{2:X2}", toByte(color.r), toByte(color.g), toByte(color.b));
}

}  // namespace

std::string NicifyTimeString(Duration span) {
    const struct {
        int count;
        const char* unitKey;
    } parts[] = {
        {span.DaysPart(), "TIME_SHORTFORM_DAY"},
        {span.HoursPart(), "TIME_SHORTFORM_HOURS"},
        {span.MinutesPart(), "TIME_SHORTFORM_MINUTES"},
        {std::max(span.SecondsPart(), 0), "TIME_SHORTFORM_SECONDS"},
    };
    // The loop stops before the seconds, so part[1] always exists. For 5 minutes and 0 seconds,
    // days and hours are skipped and both the 5 and the 0 are shown. If no larger unit reaches 1,
    // the seconds stand alone.
    const auto* seconds = std::end(parts) - 1;
    for (const auto* part = parts; part != seconds; ++part) {
        if (part->count >= 1) {
            return Format("{0}{2} {1}{3}", part[0].count, part[1].count, GameHooks::getText(part[0].unitKey),
                          GameHooks::getText(part[1].unitKey));
        }
    }
    return Format("{0}{1}", seconds->count, GameHooks::getText(seconds->unitKey));
}

std::string NicifyTimeStringZemlinStyle(Duration span) {
    // Hours come from the total ticks so that days run into them: 1 day and 2 hours give 26, where
    // HoursPart would give 2.
    return Format("{0:00}:{1:00}:{2:00}", span.Ticks() / Duration::TICKS_PER_HOUR, span.MinutesPart(),
                  span.SecondsPart());
}

std::string FormatSI(std::int64_t number) {
    // 12,345 is divided to 12.345 and shown as "12.3k", while 9,999 stays whole. Negative numbers
    // fail both tests and are written out in full.
    if (number >= 1'000'000) {
        return FormatNumber(static_cast<double>(number) / 1e6, "0.#M");
    }
    return number >= 10'000 ? FormatNumber(static_cast<double>(number) / 1e3, "0.#k") : FormatNumber(number, "#0");
}

std::string UnifyNewlines(std::string_view text, std::string_view lineBreak) {
    // The pair has to go first; otherwise "\r\n" would turn into two breaks.
    return Text::Replace(Text::Replace(Text::Replace(text, "\r\n", "\n"), "\r", "\n"), "\n", lineBreak);
}

std::optional<Color> TryParseHexToColor(std::string_view text) try {
    // The cut comes after the "#" is trimmed, so "#FF800080" is read as FF8000 and the alpha stays
    // 1.
    return ToColor(Text::Trim(text, "#").substr(0, RGB_DIGITS));
} catch (const FormatError&) {
    return std::nullopt;
}

Color ToColor(std::string_view text) {
    const std::string digits = Text::Trim(text, "#");
    return {ChannelAt(digits, 0), ChannelAt(digits, 2), ChannelAt(digits, 4),
            digits.size() > RGB_DIGITS ? ChannelAt(digits, RGB_DIGITS) : 1};
}

std::string ToHex(Color color) {
    return "#" + RgbDigits(color);
}

std::string ToUIHex(Color color) {
    return "[" + RgbDigits(color) + "]";
}

}  // namespace zemlin

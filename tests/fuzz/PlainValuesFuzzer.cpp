/*
 * Runs the parsers for dates, durations, numbers and GUIDs over arbitrary text, compares each
 * accepted value with what its written form reads back as, and then uses the same text as a format
 * string.
 */
#include <cmath>

#include "Require.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/time/DateTime.h"

using namespace engine;

namespace {

/// No parser throws, and what one accepts reads back the same once it is written.
void CheckParsers(std::string_view text) {
    for (const char* culture : {"", "da-DK"}) {
        if (const auto date = DateTime::TryParse(text, DateReading::Utc, Culture::Named(culture))) {
            Require(DateTime::TryParsePattern(date->ToString("O"), "O", DateReading::Utc) == date);
        }
    }
    if (const auto date = DateWithOffset::TryParse(text)) {
        Require(DateWithOffset::TryParse(date->ToString("O")) == date);
    }
    if (const auto date = DateTime::TryParsePattern(text, "R", DateReading::Utc)) {
        Require(DateTime::TryParse(date->ToString("R"), DateReading::Utc) == date);
    }
    if (const auto duration = Duration::TryParse(text)) {
        Require(Duration::TryParse(duration->ToString()) == duration);
    }
    // NaN is unequal even to itself, so the comparison below would fail for it after a perfect
    // round trip.
    if (const auto number = TryParseNumber<double>(text); number && !std::isnan(*number)) {
        Require(TryParseNumber<double>(FormatNumber(*number)) == number);
    }
    if (const auto guid = Guid::TryParse(text)) {
        Require(Guid::TryParse(guid->ToString()) == guid);
    }
}

/// Formats come from downloaded texts too.
void CheckFormat(std::string_view format) {
    try {
        // The arguments include extremes: INT64_MIN has no positive counterpart in 64 bits, and
        // DateTime::Max leaves no room for rounding up. A FormatError is an accepted outcome, and
        // any other exception is a finding.
        Format(format, -1234.5678, INT64_MIN, DateTime::Max(), Duration::Seconds(-90.5), "text");
    } catch (const FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckParsers(AsText({data, size}));
    CheckFormat(AsText({data, size}));
    return 0;
}

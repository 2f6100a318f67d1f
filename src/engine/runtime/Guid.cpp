/*
 * Converts GUIDs between 16 octets and text, and makes random ones. Parsing reduces the text to
 * bare digits, leaves those to the hex decoder and accepts exactly 16 octets; Parse only turns an
 * empty result into an exception. Both directions share one table of hyphen positions.
 */
#include "engine/runtime/Guid.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"

namespace engine {

namespace {

constexpr std::size_t HYPHEN_POSITIONS[] = {8, 13, 18, 23};
constexpr std::size_t HYPHENATED_LENGTH = 36;

std::string_view WithoutBrackets(std::string_view text) {
    const bool isBracketed =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
    return isBracketed && text.size() == HYPHENATED_LENGTH + 2 ? text.substr(1, HYPHENATED_LENGTH) : text;
}

}  // namespace

Guid Guid::Generate() {
    Octets octets;
    Entropy::Fill(octets);
    // Only the high bits are replaced: 0xAB becomes 0x4B here, and 0xFF in octet 8 becomes 0xBF,
    // which leaves 122 random bits.
    octets[6] = (octets[6] & 0x0F) | 0x40;  // The version
    octets[8] = (octets[8] & 0x3F) | 0x80;  // The variant
    return Guid(octets);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(WithoutBrackets(Text::Trimmed(text)));
    const auto isHyphen = [&](std::size_t position) { return digits[position] == '-'; };
    // The length is tested first, since isHyphen reads up to index 23 without a check.
    if (digits.size() == HYPHENATED_LENGTH && std::ranges::all_of(HYPHEN_POSITIONS, isHyphen)) {
        std::erase(digits, '-');
    }
    Octets octets;
    const std::optional<Bytes> bytes = TryDecodeHex(digits);
    if (!bytes || bytes->size() != octets.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, octets.begin());
    return Guid(octets);
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) {
        return *guid;
    }
    throw FormatError("\"" + std::string(text) + "\" is not a GUID.");
}

std::string Guid::ToString(std::string_view pattern) const {
    std::string text = EncodeHex(_octets, HexCase::Lower);
    if (pattern != "N") {
        // The positions allow for hyphens already inserted, so they must ascend: 13 is 12 digits
        // plus the first hyphen.
        for (const std::size_t position : HYPHEN_POSITIONS) {
            text.insert(position, 1, '-');
        }
    }
    return text;
}

}  // namespace engine

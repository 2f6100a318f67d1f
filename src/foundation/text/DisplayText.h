#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"

// Durations, large numbers and colours as the interface shows and reads them.

namespace zemlin {

/// The two largest units, in the player's language: "1d 4h".
std::string NicifyTimeString(Duration span);
/// "26:05:09"
std::string NicifyTimeStringZemlinStyle(Duration span);

/// "9999", "12.3k", "2.5M"
std::string FormatSI(std::int64_t number);

std::string UnifyNewlines(std::string_view text, std::string_view lineBreak = "\n");

/// "#RRGGBB", opaque. The "#" is optional, and whatever follows the blue is ignored.
std::optional<Color> TryParseHexToColor(std::string_view text);
/// The same with an optional alpha. Throws `FormatError`.
Color ToColor(std::string_view text);
/// "#FF8000"
std::string ToHex(Color color);
/// "[FF8000]", for a label's markup.
std::string ToUIHex(Color color);

}  // namespace zemlin

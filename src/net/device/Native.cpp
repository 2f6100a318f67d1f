/*
 * Builds a readable platform version and fetches the language code by calling static methods
 * across the native bridge. The reported version is first stripped to digits and dots; if too
 * little of it is left, a table indexed by API level supplies the version instead.
 */
#include "net/device/Native.h"

#include <iterator>

#include "engine/platform/native/NativeObject.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Format.h"
#include "net/device/NativeText.h"

namespace zemlin::Native {

namespace {

// In characters, after cleaning. An empty version, as when the call gave no text, falls below this
// and gives way to the table.
constexpr std::size_t SHORTEST_VERSION = 3;

/// From API level 1 on, ten to a row.
// clang-format off
constexpr const char* API_TO_PLATFORM[] = {
    "1.0", "1.1",   "1.5",   "1.6", "2.0",   "2.0", "2.1",  "2.2.3", "2.3",  "2.3.7",
    "3.0", "3.1",   "3.2.6", "4.0", "4.0.4", "4.1", "4.2",  "4.3.1", "4.4",  "4.4.4",
    "5.0", "5.1.1", "6.0.1", "7.0", "7.1.2", "8.0", "8.0+", "8.0+",  "8.0+",
};
// clang-format on

std::string VersionOfApiLevel(int level) {
    // Levels start at 1 but the array at 0, so level 24 reads index 23, "7.0". Levels beyond
    // either end, such as 0 or 30, give "N/A".
    return level >= 1 && level <= std::ssize(API_TO_PLATFORM) ? API_TO_PLATFORM[level - 1] : "N/A";
}

}  // namespace

std::string Platform::GetPlatformVersion() {
    const std::string version =
        StringCleaner(TextOrEmpty(NativeObject::CallStatic(NATIVE_CLASS, "GetPlatformVersion")));
    const int level = NativeObject::CallStatic(NATIVE_CLASS, "GetAPILevel").AsInt();
    return Format("Android OS {0}/ API {1}", version.size() < SHORTEST_VERSION ? VersionOfApiLevel(level) : version,
                  level);
}

std::string Platform::StringCleaner(std::string_view text) {
    std::string cleaned(text);
    std::erase_if(cleaned, [](char character) { return !IsAsciiDigit(character) && character != '.'; });
    return cleaned;
}

std::string Locale::GetISOThreeLetterLanguageCode() {
    return TextOrEmpty(NativeObject::CallStatic(NATIVE_CLASS, "getISO3Language"));
}

}  // namespace zemlin::Native

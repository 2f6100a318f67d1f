#pragma once

#include <string>
#include <string_view>

namespace zemlin::Native {

class Platform {
public:
    static constexpr const char* NATIVE_CLASS = "quex.components.Platform";

    /// "Android OS 10.0.1/ API 29".
    static std::string GetPlatformVersion();
    /// Keeps the digits and the dots.
    static std::string StringCleaner(std::string_view text);
};

class Locale {
public:
    static constexpr const char* NATIVE_CLASS = "quex.components.Locale";

    /// The device's language by ISO 639-2: "eng".
    static std::string GetISOThreeLetterLanguageCode();
};

}  // namespace zemlin::Native

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin::LocalizationManager {

/// A language, and perhaps a region: "de", "pt-BR". Only these two count when locales are compared.
class Locale {
public:
    ENGINE_NESTED_ENUM(LocaleType, Language = 0, LanguageAndRegion = 1);

    /// Without a native name it takes the one that `LocaleData` has for it, or else "Unknown".
    Locale(std::string_view language, std::string_view region, std::vector<std::string> extraRegions = {},
           std::optional<std::string> nativeName = {});
    static Locale Create(std::string_view language, std::string_view region, std::vector<std::string> extraRegions = {},
                         std::optional<std::string> nativeName = {});

    /// Reads "pt", "pt-BR" or "pt_BR", in any letter case. None for anything else, such as "zh-Hant-TW".
    static std::optional<Locale> Parse(std::string_view input);
    static bool TryParse(std::string_view input, std::optional<Locale>& locale);

    std::string GetLanguageCode() const;
    bool IsValid() const;

    bool Equals(const Locale& other) const { return language == other.language && region == other.region; }
    bool operator==(const Locale& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    /// Logs that `localeType` is none of the known ones.
    void ReportUnhandledType() const;

    LocaleType localeType;
    std::string language;                   ///< In lower case.
    std::string region;                     ///< In upper case, or empty.
    std::vector<std::string> extraRegions;  ///< Further regions that this locale stands for.
    std::string combined;                   ///< "pt-BR": the form used in saves, file names and online settings.
    std::string nativeName;                 ///< What the language calls itself.
};

}  // namespace zemlin::LocalizationManager

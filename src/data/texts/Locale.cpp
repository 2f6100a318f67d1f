/*
 * Builds locales from a language and a region, brings them to one letter case, and reads them from
 * text. The constructor settles the type first, and the combined code and validity follow from it.
 * `Parse` splits the text, builds a locale and keeps it only if `IsValid` accepts it. A locale
 * made without a native name looks it up in `LocaleData`, which can load that asset.
 */
#include "data/texts/Locale.h"

#include "data/texts/LocaleData.h"
#include "engine/runtime/text/Text.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin::LocalizationManager {

namespace {

// `LocaleData` lists names for enabled locales only, so a disabled one comes out as "Unknown".
std::string ListedNativeName(const std::string& combined) {
    const auto& names = LocaleData::instance()->nativeNames;
    const auto found = names.find(combined);
    return found != names.end() ? found->second : "Unknown";
}

}  // namespace

// Relies on the order of the members in the class: `combined` is computed from the type, language
// and region, and the name lookup needs `combined`. A native name that is passed in skips the
// lookup, which matters to `LocaleData::Load`, as it builds locales while its table is still being
// filled.
Locale::Locale(std::string_view language, std::string_view region, std::vector<std::string> extraRegions,
               std::optional<std::string> nativeName)
    : localeType(region.empty() ? LocaleType::Language : LocaleType::LanguageAndRegion),
      language(Text::ToLower(language)),
      region(Text::ToUpper(region)),
      extraRegions(std::move(extraRegions)),
      combined(GetLanguageCode()),
      nativeName(nativeName ? std::move(*nativeName) : ListedNativeName(combined)) {}

Locale Locale::Create(std::string_view language, std::string_view region, std::vector<std::string> extraRegions,
                      std::optional<std::string> nativeName) {
    return {language, region, std::move(extraRegions), std::move(nativeName)};
}

std::optional<Locale> Locale::Parse(std::string_view input) {
    const std::vector<std::string> parts = Text::SplitAtAny(input, "-_");
    if (parts.size() > 2) {
        return std::nullopt;
    }
    // An empty region makes a language-only locale, so "pt-" reads as "pt". An empty language is
    // turned down by `IsValid`.
    Locale locale(parts[0], parts.size() == 2 ? parts[1] : "");
    return locale.IsValid() ? std::optional(std::move(locale)) : std::nullopt;
}

bool Locale::TryParse(std::string_view input, std::optional<Locale>& locale) {
    // On failure this also clears whatever the caller's `locale` held before.
    locale = Parse(input);
    return locale.has_value();
}

std::string Locale::GetLanguageCode() const {
    switch (localeType) {
        case LocaleType::Language:
            return language;
        case LocaleType::LanguageAndRegion:
            return Format("{0}-{1}", language, region);
    }
    // Reached only if `localeType` holds a value outside its enum.
    ReportUnhandledType();
    return {};
}

bool Locale::IsValid() const {
    switch (localeType) {
        case LocaleType::Language:
            return !language.empty();
        case LocaleType::LanguageAndRegion:
            return !language.empty() && !region.empty();
    }
    ReportUnhandledType();
    return false;
}

std::size_t Locale::GetHashCode() const {
    constexpr std::size_t SPREAD = 397;
    const std::hash<std::string> hash;
    // Uses the same two fields as `Equals`, so equal locales get equal hashes. The product may
    // wrap, which is well defined for an unsigned type.
    return (hash(language) * SPREAD) ^ hash(region);
}

void Locale::ReportUnhandledType() const {
    QuexDebug::LogErrorFormat("Unhandled localeType: {0}", localeType);
}

}  // namespace zemlin::LocalizationManager

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/texts/Locale.h"
#include "engine/assets/Asset.h"

namespace zemlin {

/// The languages that the game offers, in the order of the options' list. Main thread only.
class LocaleData : public Asset {
public:
    struct SerializableLocale {
        static void Describe(TypeBuilder<SerializableLocale>& type);

        std::string nativeName;
        bool isEnabled = false;
        std::string language;
        std::string region;
        std::vector<std::string> extraRegions;
    };

    static constexpr std::string_view RESOURCE_PATH = "Tarvo/LocalizationManager/LocaleData";

    static void Describe(TypeBuilder<LocaleData>& type);

    /// Throws `MissingObjectError` if the resource is missing.
    static Ref<LocaleData> instance();

    void Load();
    /// The first enabled locale. The bake makes sure that there is one.
    const LocalizationManager::Locale& defaultLocale() const { return supportedLocales.at(0); }

    std::vector<LocalizationManager::Locale> supportedLocales;  ///< Empty until `Load`.
    std::map<std::string, std::string> nativeNames;             ///< By combined code.

private:
    static inline constinit Ref<LocaleData> _instance;

    std::vector<SerializableLocale> _locales;
};

}  // namespace zemlin

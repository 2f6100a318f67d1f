#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/texts/LegalLanguage.h"
#include "data/texts/Locale.h"

namespace zemlin {

/// The keys that every legal language carries, in order.
class TermKeys : public Asset {
public:
    static void Describe(TypeBuilder<TermKeys>& type);

    std::vector<std::string> keys;
};

/// The texts of the age gate and of consent. Their language is chosen apart from the game's, so that a player can read
/// what they agree to even where the game itself is not translated. Main thread only.
class LegalTextData : public Asset {
public:
    static constexpr std::string_view RESOURCE_PATH = "Tarvo/LocalizationManager/LegalTextData";

    static void Describe(TypeBuilder<LegalTextData>& type);

    /// Throws `MissingObjectError` if the resource is missing.
    static Ref<LegalTextData> instance();

    void Load();
    /// Follows the saved choice of language, or else the device. Runs again after every app refresh.
    void DetectLocale();
    /// Lasts until the next app refresh. A locale that no language lists exactly gets the fallback.
    void SetLanguage(const std::optional<LocalizationManager::Locale>& locale);
    void SetLocale(std::string_view localeString);

    std::string GetLegalText(std::string_view key) const;
    const Culture& GetLegalCulture() const;

    // For authoring tools.

    /// Gives a language exactly the terms of `termKeys`, keeping the texts that it has.
    void SyncLanguage(LegalLanguage& language) const;
    void SyncLanguageKeys() const;
    void FillMissingLanguageWithFallback(LegalLanguage& language) const;
    void FillEmptyTermsWithFallback() const;

    Ref<TermKeys> termKeys;
    std::vector<Ref<LegalLanguage>> legalLanguages;  ///< Searched in order.

private:
    static inline constinit Ref<LegalTextData> _instance;

    Ref<LegalLanguage> _currentLanguage;
    Ref<LegalLanguage> _fallbackLanguage;
};

}  // namespace zemlin

/*
 * Loads the legal texts once, picks the language to show and answers lookups from it. `instance`
 * loads the asset and calls `Load`, which chooses a language and chooses again after each app
 * refresh. The choice goes through `SetLanguage`, which falls back when nothing matches, and the
 * getters read the language it stored. The authoring methods work in two steps: syncing gives the
 * languages the same keys, then filling copies fallback texts into the empty ones.
 */
#include "data/texts/LegalTextData.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {

using LocalizationManager::Locale;

namespace {

/// Stands in for a locale that cannot be read.
constexpr std::string_view UNKNOWN_LOCALE = "en-XX";

}  // namespace

ENGINE_REGISTER(TermKeys);
ENGINE_REGISTER(LegalTextData);

void TermKeys::Describe(TypeBuilder<TermKeys>& type) {
    type.Base<Asset>().Field("keys", &TermKeys::keys);
}

void LegalTextData::Describe(TypeBuilder<LegalTextData>& type) {
    type.Base<Asset>()
        .Field("termKeys", &LegalTextData::termKeys)
        .Field("_fallbackLanguage", &LegalTextData::_fallbackLanguage)
        .Field("legalLanguages", &LegalTextData::legalLanguages);
}

Ref<LegalTextData> LegalTextData::instance() {
    if (!_instance) {
        // If the load throws, `_instance` stays unset and the next call tries again.
        _instance = Resources::Load<LegalTextData>(RESOURCE_PATH);
        _instance->Load();
    }
    return _instance;
}

void LegalTextData::Load() {
    AppRefreshHandler::hasRefreshed.Add(this, [this](RefreshType) { DetectLocale(); });
    DetectLocale();
}

void LegalTextData::DetectLocale() {
    const std::string saved = PreferencesSave::language();
    const auto locale = Locale::Parse(saved.empty() ? DeviceUtility::GetLocale() : saved);
    // An unreadable code, such as "zh-Hant-TW", is treated as "en-XX". That gets the fallback too,
    // unless a language lists this very code.
    SetLanguage(locale ? locale : Locale::Parse(UNKNOWN_LOCALE));
}

void LegalTextData::SetLanguage(const std::optional<Locale>& locale) {
    const auto found = std::ranges::find_if(legalLanguages, [&](const Ref<LegalLanguage>& language) {
        // With no locale nothing matches, so unreadable text given to `SetLocale` leads straight
        // to the fallback.
        return locale && std::ranges::count(language->affectedLocales, locale->combined) > 0;
    });
    _currentLanguage = found != legalLanguages.end() ? *found : _fallbackLanguage;
}

void LegalTextData::SetLocale(std::string_view localeString) {
    SetLanguage(Locale::Parse(localeString));
}

std::string LegalTextData::GetLegalText(std::string_view key) const {
    // A missing or empty text comes back empty. The fallback's text is not consulted here, only
    // copied in beforehand by the fill methods.
    return (*_currentLanguage)[key];
}

const Culture& LegalTextData::GetLegalCulture() const {
    try {
        return _currentLanguage->GetCulture();
    } catch (const ArgumentError&) {
        // Covers a language with no known culture. If the fallback has none either, its error
        // reaches the caller.
        return _fallbackLanguage->GetCulture();
    }
}

void LegalTextData::SyncLanguage(LegalLanguage& language) const {
    // Built apart from `language.terms`, because the lookup below still reads the old ones. A new
    // key starts with an empty text, and a term whose key isn't in `termKeys` is dropped.
    std::vector<LegalLanguage::Term> terms;
    for (const std::string& key : termKeys->keys) {
        terms.push_back({key, language[key]});
    }
    language.terms = std::move(terms);
}

void LegalTextData::SyncLanguageKeys() const {
    for (const Ref<LegalLanguage>& language : legalLanguages) {
        SyncLanguage(*language);
    }
    // The fallback is a separate field and need not be in the list. If it is, syncing it twice
    // changes nothing.
    SyncLanguage(*_fallbackLanguage);
}

void LegalTextData::FillMissingLanguageWithFallback(LegalLanguage& language) const {
    // Fills only terms that exist, so a missing key has to be added by `SyncLanguage` first. A
    // text that the fallback lacks too stays empty.
    for (LegalLanguage::Term& term : language.terms) {
        if (term.value.empty()) {
            term.value = (*_fallbackLanguage)[term.key];
        }
    }
}

void LegalTextData::FillEmptyTermsWithFallback() const {
    for (const Ref<LegalLanguage>& language : legalLanguages) {
        FillMissingLanguageWithFallback(*language);
    }
}

}  // namespace zemlin

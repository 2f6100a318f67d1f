/*
 * Keeps the list of languages and two text maps, one for the current language and one for the
 * default, in a single `state` that the static methods of `Strings` share. `Init` fills the list,
 * loads the default map and connects the refresh event and the text hook; `SetLanguage` swaps the
 * current map and then raises `languageChanged`. Lookups end in `GetFromMap`, which answers with a
 * reference into a map or to one of two lasting empty strings. A refresh of the UI leads from the
 * saved choice back to `SetLanguage`.
 */
#include "data/texts/Strings.h"

#include <algorithm>
#include <map>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/LocaleData.h"
#include "data/texts/StringID.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/GameHooks.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/PreferencesSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"
#include "storage/mapper/GeneralConversion.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"

namespace zemlin {

using LocalizationManager::Locale;

namespace {

using Language = Strings::StringsLanguage;
using TextMap = Strings::TextMap;

// Both maps start out empty rather than null, so `Get` and `GetDefault` can dereference them even
// before `Init`.
struct StringsState {
    StringsState() { jsonConverter.ignoreCase = false; }

    Shared<TextMap> currentLanguageMap = MakeShared<TextMap>();
    Shared<TextMap> defaultLanguageMap = MakeShared<TextMap>();
    // Has no locale. `language` points here until one is set, so `cultureInfo` and
    // `AddLocaleSuffix` need to test only the locale, not the pointer.
    const Language placeholder;
    const Language* language = &placeholder;
    const Language* defaultLanguage = nullptr;
    std::vector<Language> languages;  ///< Never changed after `Init`, since others point into it.
    bool hasInited = false;
    TarvoSerializer jsonConverter;
    // `GetFromMap` returns references, so its empty answers have to be objects that outlive the
    // call.
    const std::string noText;
    const std::string nullText;  ///< Told apart from `noText` by its address alone.
};

// `constinit` has the wrapper itself ready before any dynamic initialization runs, whichever
// file's statics come first.
constinit FirstUse<StringsState> state;

/// The first whose locale passes the test. Null if there is none.
const Language* FindLanguage(const auto& fits) {
    // `Init` gives every entry a locale, so it is dereferenced unchecked. If several entries fit,
    // the first in the list wins.
    const auto found =
        std::ranges::find_if(state->languages, [&](const Language& entry) { return fits(*entry.locale); });
    return found != state->languages.end() ? &*found : nullptr;
}

// An empty optional equals no locale, so asking for none finds null.
const Language* FindExactly(const std::optional<Locale>& wanted) {
    return FindLanguage([&](const Locale& locale) { return locale == wanted; });
}

// The order of the three searches is the priority. If "de" without a region and "pt-BR" with PT
// among its extra regions are offered, "pt-PT" finds pt-BR by the second search, "de-AT" finds de
// by the third, and "ja-JP" gets the default.
const Language* FindClosest(const Locale& wanted) {
    const auto standsForRegion = [&](const Locale& locale) {
        return locale.language == wanted.language && std::ranges::count(locale.extraRegions, wanted.region) > 0;
    };
    const auto hasNoRegion = [&](const Locale& locale) {
        return locale.language == wanted.language && locale.region.empty();
    };
    for (const Language* match : {FindExactly(wanted), FindLanguage(standsForRegion), FindLanguage(hasNoRegion)}) {
        if (match) {
            return match;
        }
    }
    // Null too if `Init` did not find the default locale in the list.
    return state->defaultLanguage;
}

// The forced debug locale beats the saved choice, which beats the device's locale.
std::string RequestedLocale() {
    if (Globals::DEBUG_FORCE_SPECIFIC_LOCALE) {
        return std::string(Globals::DEBUG_FORCED_LOCALE);
    }
    const std::string saved = PreferencesSave::language();
    return saved.empty() ? DeviceUtility::GetUnfilteredLocale() : saved;
}

// Maps every key to an empty text. `Get` would read the same from an empty map, but here
// `IsMapped` still answers true for the known keys.
Shared<TextMap> BlankTexts() {
    const auto texts = MakeShared<TextMap>();
    for (const std::string_view key : StringID::entries()) {
        texts->emplace(key, "");
    }
    return texts;
}

TextMap ReadLanguageFile(const std::string& path) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(path);
    QuexDebug::Log("[Strings] Reading the language file " + path);
    if (!file) {
        QuexDebug::LogErrorFormat("The language file '{0}' is missing.", path);
        return {};
    }
    Destroy(file);  // At the end of the frame: only the map is kept.
    // Damaged JSON throws and the JSON value null comes back as no map; both end as an empty map,
    // so a bad file costs texts but does not stop the caller.
    try {
        return Strings::DeserializeObject(file->Text()).value_or(TextMap());
    } catch (const std::exception& error) {
        QuexDebug::LogErrorFormat("The language file '{0}' is damaged: {1}", path, error.what());
        return {};
    }
}

}  // namespace

void Strings::Init(const LocaleData& data) {
    // The flag is set before the work starts, so the refresh handler is added only once.
    if (std::exchange(state->hasInited, true)) {
        return;
    }
    state->languages.reserve(data.supportedLocales.size());
    // Pointers into the list are taken only after this loop, when it no longer grows.
    for (const Locale& locale : data.supportedLocales) {
        // A locale whose `combined` is "de" gets the path
        // "Tarvo/LocalizationManager/text/de_locale".
        state->languages.push_back(
            {locale, Format("{0}/{1}{2}", RESOURCE_FOLDER_PATH, locale.combined, LOCALE_FILE_ENDING)});
    }
    state->defaultLanguage = FindLanguage([&](const Locale& locale) { return locale == data.defaultLocale(); });
    if (state->defaultLanguage) {
        // Loading has to be forced: `defaultLanguage` is already set, so `LoadLanguageMap` would
        // otherwise hand back the map that is still empty.
        state->defaultLanguageMap = LoadLanguageMap(*state->defaultLanguage, true);
    }
    AppRefreshHandler::refresh.Add(&OnRefresh);
    // The plus turns the lambda into a plain function pointer. The lambda returns a copy of the
    // text, not the reference that `Get` gives.
    GameHooks::getText = +[](std::string_view key) { return Get(key); };
    if (PlatformManager::IsEditor()) {
        VerifyLocaleResources();
    }
}

std::span<const Language> Strings::languages() {
    return state->languages;
}

const Language* Strings::defaultLanguage() {
    return state->defaultLanguage;
}

// A requested locale that cannot be parsed goes straight to the default language, with no search
// for a close one.
const Language* Strings::DetermineBestLanguage() {
    const std::optional<Locale> requested = Locale::Parse(RequestedLocale());
    return requested ? FindClosest(*requested) : state->defaultLanguage;
}

const Language* Strings::language() {
    return state->language;
}

void Strings::SetLanguage(const Language* value) {
    // Matched by locale, not by address, so a caller may pass its own copy; what is stored points
    // into the list.
    const Language* offered = value ? FindExactly(value->locale) : nullptr;
    const Language* target = offered ? offered : state->defaultLanguage;
    // Choosing the current language again neither loads nor raises the event. With no default to
    // fall back on, `target` is null and never equals the placeholder, so such a call always takes
    // the error branch.
    if (target == state->language) {
        return;
    }
    if (target) {
        state->currentLanguageMap = LoadLanguageMap(*target, false);
        state->language = target;
    } else {
        QuexDebug::LogError("No language found");
        state->currentLanguageMap = BlankTexts();
        state->language = &state->placeholder;
    }
    // Raised last, so that listeners already read the new map and language.
    languageChanged.Raise();
}

const Culture& Strings::cultureInfo() {
    const std::optional<Locale>& locale = state->language->locale;
    return locale ? Culture::Named(locale->combined) : Culture::Invariant();
}

const std::string& Strings::Get(std::string_view key) {
    return GetFromMap(key, *state->currentLanguageMap);
}

const std::string& Strings::GetDefault(std::string_view key) {
    return GetFromMap(key, *state->defaultLanguageMap);
}

// A key whose text is empty counts as mapped, which the result of `Get` cannot show.
bool Strings::IsMapped(std::string_view keyString) {
    return state->hasInited && state->currentLanguageMap->contains(keyString);
}

std::string Strings::GetLegal(std::string_view key) {
    return LegalTextData::instance()->GetLegalText(key);
}

const Culture& Strings::GetLegalCultureInfo() {
    return LegalTextData::instance()->GetLegalCulture();
}

std::string Strings::AddLocaleSuffix(std::string_view key) {
    const std::optional<Locale>& locale = state->language->locale;
    if (!locale || state->language == state->defaultLanguage) {
        return std::string(key);
    }
    // There is no default case; a type not listed here drops out of the switch, is reported, and
    // leaves the key without a suffix.
    switch (locale->localeType) {
        case Locale::LocaleType::LanguageAndRegion:
            return Format("{0}_{1}{2}", key, locale->language, Text::ToLower(locale->region));
        case Locale::LocaleType::Language:
            return Format("{0}_{1}", key, locale->language);
    }
    locale->ReportUnhandledType();
    return std::string(key);
}

bool Strings::HasLocalizedOnlineSettings(std::string_view key) {
    return Info::OnlineSettings::instance().HasValue(AddLocaleSuffix(key));
}

std::string Strings::GetLocalizedOnlineSettings(std::string_view key, const std::string& defaultValue) {
    return Info::OnlineSettings::instance().GetValue(AddLocaleSuffix(key), defaultValue);
}

bool Strings::TryGetLocalizedOnlineSettings(std::string_view key, std::string& valueString) {
    return Info::OnlineSettings::instance().TryGetValue(AddLocaleSuffix(key), valueString);
}

Shared<TextMap> Strings::LoadLanguageMap(const Language& lang, bool forceLoad) {
    // The current and the default language then share one map, and the file is not read again.
    if (!forceLoad && &lang == state->defaultLanguage) {
        return state->defaultLanguageMap;
    }
    return MakeShared<TextMap>(ReadLanguageFile(lang.resourcesPath));
}

const std::string& Strings::GetFromMap(std::string_view key, const TextMap& map) {
    // Tested before the search, so an empty key gives the null text even if the map were to hold
    // one.
    if (key.empty()) {
        return state->nullText;
    }
    const auto found = map.find(key);
    return found != map.end() ? found->second : state->noText;
}

bool Strings::IsNull(const std::string& text) {
    // Works only on the reference that was handed out: a copy of the null text has another address
    // and is no longer recognised.
    return &text == &state->nullText;
}

std::optional<TextMap> Strings::DeserializeObject(std::string_view s) {
    const auto document = FromJson<Value>(state->jsonConverter, s);
    if (document.IsNull()) {
        QuexDebug::LogError("Deserialized JSon is null.");
        return std::nullopt;
    }
    TextMap texts(document.AsMap().Count());
    for (const auto& [key, value] : document.AsMap()) {
        texts.emplace(key, PlainText(value));
    }
    return texts;
}

std::string Strings::SerializeObject(const TextMap& data) {
    // Copied into an ordered map, so the serializer meets the keys sorted instead of in hash
    // order.
    return ToJson(state->jsonConverter, std::map<std::string, std::string>(data.begin(), data.end()));
}

void Strings::OnRefresh(RefreshType refreshType) {
    if (AppRefreshHandler::HasFlag(refreshType, RefreshType::UI)) {
        const std::string saved = PreferencesSave::language();
        // A player who never chose keeps the device's language: every start refreshes the interface once the save
        // is read, and would otherwise turn a French phone's game English.
        if (saved.empty()) {
            SetLanguage(DetermineBestLanguage());
            return;
        }
        // The saved name has to equal `combined` exactly. One that matches nothing gives null,
        // which `SetLanguage` turns into the default; no closest language is sought here.
        SetLanguage(FindLanguage([&](const Locale& locale) { return locale.combined == saved; }));
    }
}

// Only logs. It looks at every language, whereas play would show a missing file only once that
// language is chosen.
void Strings::VerifyLocaleResources() {
    for (const Language& entry : state->languages) {
        if (!Resources::Exists(entry.resourcesPath)) {
            QuexDebug::LogErrorFormat(
                "Language '{0}' is in available languages, but couldn't find matching file in resources folder!",
                entry.locale->combined);
        }
    }
    if (!state->defaultLanguage) {
        QuexDebug::LogError("Strings.Init(): defaultLanguage is null!");
    }
}

}  // namespace zemlin

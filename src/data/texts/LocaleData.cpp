/*
 * Loads the list of languages once and turns its enabled entries into `Locale` objects, plus a
 * table of native names by combined code. `Locale` reads that table when it is made without a
 * name.
 */
#include "data/texts/LocaleData.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(LocaleData);

void LocaleData::SerializableLocale::Describe(TypeBuilder<SerializableLocale>& type) {
    type.Field("nativeName", &SerializableLocale::nativeName)
        .Field("isEnabled", &SerializableLocale::isEnabled)
        .Field("language", &SerializableLocale::language)
        .Field("region", &SerializableLocale::region)
        .Field("extraRegions", &SerializableLocale::extraRegions);
}

void LocaleData::Describe(TypeBuilder<LocaleData>& type) {
    type.Base<Asset>().Field("_locales", &LocaleData::_locales);
}

Ref<LocaleData> LocaleData::instance() {
    if (!_instance) {
        _instance = Resources::Load<LocaleData>(RESOURCE_PATH);
        _instance->Load();
    }
    return _instance;
}

void LocaleData::Load() {
    // Clearing both first lets `Load` run again without doubling the entries.
    supportedLocales.clear();
    nativeNames.clear();
    for (const SerializableLocale& entry : _locales) {
        if (entry.isEnabled) {
            // The entry's name is passed even if empty, so the constructor never looks into the
            // unfinished table.
            const auto& locale =
                supportedLocales.emplace_back(entry.language, entry.region, entry.extraRegions, entry.nativeName);
            // If two enabled entries share a code, the later name wins here, while both stay in
            // the list.
            nativeNames[locale.combined] = locale.nativeName;
        }
    }
}

}  // namespace zemlin

/*
 * Picks texts out of a settings record by locale code. Both codes are read once, in the
 * constructor, so a later change of language doesn't reach a view that exists already. The lookups
 * dereference the record unchecked, so it must not be null.
 */
#include "data/settings/LocalizedOnlineSettings.h"

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"

namespace zemlin::Info::Localization {

LocalizedOnlineSettings::LocalizedOnlineSettings(Shared<const OnlineSettingsData> data)
    : _defaultLocale(LocaleData::instance()->defaultLocale().combined), _data(std::move(data)) {
    const Strings::StringsLanguage* language = Strings::language();
    // With no language, or one without a locale, both codes are the same and a lookup just tries
    // it twice.
    _combinedLocale = language && language->locale ? language->locale->combined : _defaultLocale;
}

std::optional<std::string> LocalizedOnlineSettings::getLinkLocalizedTitle(const std::string& Id) const {
    const SocialLinkOverrideInfo* link = FindLink(Id);
    return link ? FetchOrDefault(link->title) : std::nullopt;
}

std::optional<std::string> LocalizedOnlineSettings::getLinkLocalizedButtonString(const std::string& Id) const {
    const SocialLinkOverrideInfo* link = FindLink(Id);
    return link ? FetchOrDefault(link->buttonString) : std::nullopt;
}

// The pointer leads into the record, which `_data` keeps alive as long as this view holds it.
const SocialLinkOverrideInfo* LocalizedOnlineSettings::FindLink(const std::string& id) const {
    if (!_data->socialLinkOverrides) {
        return nullptr;
    }
    const auto found = _data->socialLinkOverrides->find(id);
    return found == _data->socialLinkOverrides->end() ? nullptr : &found->second;
}

}  // namespace zemlin::Info::Localization

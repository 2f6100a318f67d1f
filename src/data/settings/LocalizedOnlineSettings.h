#pragma once

#include <optional>
#include <string>

#include "data/settings/OnlineSettingsData.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"

namespace zemlin::Info::Localization {

/// The texts of one downloaded settings record in one language: the language that was current when the view was made,
/// or else the default one. Codes are compared exactly, so a record that has "pt" and not "pt-BR" gives a player of
/// pt-BR the default language's text. A view never changes; the settings manager makes a new one when the record or
/// the language changes.
class LocalizedOnlineSettings {
public:
    explicit LocalizedOnlineSettings(Shared<const OnlineSettingsData> data);

    std::optional<std::string> loadScreenTitle() const { return FetchOrDefault(_data->loadScreenTitle); }
    std::optional<std::vector<UserTip>> userTips() const { return FetchOrDefault(_data->userTips); }
    std::optional<std::string> latestVersionChangelog() const { return FetchOrDefault(_data->latestVersionChangelog); }

    /// None also when the settings override no link of that id.
    std::optional<std::string> getLinkLocalizedTitle(const std::string& Id) const;
    std::optional<std::string> getLinkLocalizedButtonString(const std::string& Id) const;

    /// The current language's entry, even an empty one, or else the default language's.
    template <class T>
    std::optional<T> FetchOrDefault(const std::optional<OrderedMap<std::string, T>>& localizedFieldValue) const {
        if (!localizedFieldValue) {
            return std::nullopt;
        }
        for (const std::string* code : {&_combinedLocale, &_defaultLocale}) {
            if (const auto found = localizedFieldValue->find(*code); found != localizedFieldValue->end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }

private:
    const SocialLinkOverrideInfo* FindLink(const std::string& id) const;

    std::string _defaultLocale;
    std::string _combinedLocale;
    Shared<const OnlineSettingsData> _data;
};

}  // namespace zemlin::Info::Localization

/*
 * Supplies the addresses of the privacy policy and support pages. Each getter asks the online
 * settings first and falls back to a built-in ConfigValue; the two full links go through Link,
 * which accepts a downloaded value only if it passes IsSafeLink.
 */
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/text/Text.h"

namespace zemlin {

namespace {

/// Square brackets would be markup in the label that shows the link.
bool IsSafeLink(const std::string& url) {
    const bool isWeb = Text::StartsWithIgnoringCase(url, "http://") || Text::StartsWithIgnoringCase(url, "https://");
    return isWeb && url.find_first_of("[]") == url.npos && WebAddress::TryParse(url);
}

std::string Link(std::string_view key, const ConfigValue& builtIn) {
    // A missing key yields the empty string, which IsSafeLink rejects, so the built-in address is
    // used.
    const std::string url = Info::OnlineSettings::instance().GetValue(key, "");
    return IsSafeLink(url) ? url : builtIn.Get();
}

}  // namespace

std::string Globals::GetPrivacyPolicyUrl() {
    return Link(ONLINESETTINGS_PRIVACY_POLICY_KEY, DEFAULT_PRIVACY_POLICY_URL);
}

std::string Globals::GetContactSupportUrl() {
    return Link(ONLINESETTINGS_CONTACT_SUPPORT_URL_KEY, DEFAULT_CONTACT_SUPPORT_URL);
}

std::string Globals::GetContactSupportShortUrl() {
    const std::string text =
        Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_CONTACT_SUPPORT_SHORT_URL_KEY, "");
    return text.empty() ? DEFAULT_CONTACT_SUPPORT_SHORT_URL.Get() : text;
}

}  // namespace zemlin

/*
 * Works out which country a player belongs to, from the device's locale for a default and from the
 * tournament manager for the current one. It keeps no state, so each call reads these sources
 * again.
 */
#include "data/countries/CountryManager.h"

#include <algorithm>

#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/text/Utils.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

namespace {

// Both are in upper case, like the codes that GetDefaultCountryCodeFromDevice makes from the list.
constexpr char EDITOR_COUNTRY[] = "DK";
constexpr char FALLBACK_COUNTRY[] = "US";

/// A player who changes country stays in the old one's tournament until the next is fetched.
std::string TournamentCountryCode() {
    const Shared<IManager> manager = TopRunRoot::manager();
    if (!manager) {
        return {};
    }
    const Shared<ITournament> tournament = manager->tournament();
    // The fetched tournament comes first; the manager's own country counts only while there is
    // none.
    return tournament ? tournament->country() : manager->country();
}

}  // namespace

const CountryManager& CountryManager::instance() {
    static constexpr CountryManager MANAGER;
    return MANAGER;
}

std::string CountryManager::GetCountryCodeFromLocale(std::string_view deviceLocale) {
    return Utils::GetContryCodeFromLocale(deviceLocale);
}

std::string CountryManager::GetDefaultCountryCodeFromDevice() const {
    if (PlatformManager::IsEditor()) {
        return EDITOR_COUNTRY;
    }
    const std::string code = GetCountryCodeFromLocale(DeviceUtility::GetLocale());
    std::optional<Country> country = CountryData::GetCountryForID(code);
    if (!country) {
        // A territory takes its mother country: "gl" isn't in the list, leads to "dk", and comes
        // out as "DK". A code that neither lookup knows gives the fallback.
        country = CountryData::GetMotherCountryForCountryID(code);
    }
    return country ? Text::ToUpper(country->countryCode) : FALLBACK_COUNTRY;
}

Country CountryManager::GetCurrentTournamentCountry() const {
    // With no manager the code is empty, and the result is a Country whose strings are all empty.
    return CountryData::GetCountryForID(TournamentCountryCode()).value_or(Country());
}

int CountryManager::GetCurrentCountryIndex() const {
    const std::vector<Country>& countries = GetListOfCountries();
    const auto found = std::ranges::find(countries, Text::ToLower(TournamentCountryCode()), &Country::countryCode);
    // 0 is also the index of the first country in the list, so it doesn't tell the caller whether
    // one was found.
    return found == countries.end() ? 0 : static_cast<int>(found - countries.begin());
}

}  // namespace zemlin

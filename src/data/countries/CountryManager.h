#pragma once

#include "data/countries/CountryData.h"

namespace zemlin {

/// Which country the player runs for.
class CountryManager {
public:
    static const CountryManager& instance();

    /// "gb" for "en-GB" or "en_GB". Empty unless the locale has exactly two parts.
    static std::string GetCountryCodeFromLocale(std::string_view deviceLocale);

    /// In upper case, and always a country of the list.
    std::string GetDefaultCountryCodeFromDevice() const;

    const std::vector<Country>& GetListOfCountries() const { return CountryData::GetListOfCountries(); }

    /// Its fields are empty if the country is not known.
    Country GetCurrentTournamentCountry() const;
    /// Its place in the list; 0 if it is not known.
    int GetCurrentCountryIndex() const;
};

}  // namespace zemlin

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zemlin {

struct Country {
    std::string displayNameID;  ///< A text key.
    std::string flag;           ///< The name of its image.
    std::string countryCode;    ///< Two letters of ISO 3166-1, in lower case.
};

/// The countries that hold a tournament.
class CountryData {
public:
    /// In the order that the tournament screens index.
    static const std::vector<Country>& GetListOfCountries();
    /// By its code, in any letter case.
    static std::optional<Country> GetCountryForID(std::string_view id);
    /// The country that a territory's players count for. The code must be in lower case.
    static std::optional<Country> GetMotherCountryForCountryID(std::string_view countryID);
};

}  // namespace zemlin

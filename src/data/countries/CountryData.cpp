/*
 * Looks up countries by code and maps territories to the country they count for. Two constant
 * tables hold the data; the first is turned into a list of Country on first use, and that list
 * serves every later lookup. The two lookups are separate steps: a territory isn't found by
 * GetCountryForID, so a caller that wants to cover both asks for the country first and then for
 * the mother country.
 */
#include "data/countries/CountryData.h"

#include <algorithm>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

namespace {

// Sorted by flag name, not by code: "dz" comes third, as Algeria. The list keeps this order and
// callers use positions in it as indexes, so a row added in the middle shifts the index of every
// country after it. Codes must be in lower case, because the lookup lowers only the id it is
// given.
constexpr struct {
    const char* code;
    const char* flag;
} COUNTRIES[] = {
    // clang-format off
    {"af", "Afghanistan"},
    {"al", "Albania"},
    {"dz", "Algeria"},
    {"ao", "Angola"},
    {"ag", "Antigua-and-Barbuda"},
    {"ar", "Argentina"},
    {"am", "Armenia"},
    {"au", "Australia"},
    {"at", "Austria"},
    {"az", "Azerbaijan"},
    {"bs", "Bahamas"},
    {"bh", "Bahrain"},
    {"bd", "Bangladesh"},
    {"bb", "Barbados"},
    {"by", "Belarus"},
    {"be", "Belgium"},
    {"bz", "Belize"},
    {"bj", "Benin"},
    {"bo", "Bolivia"},
    {"ba", "Bosnia-and-Herzegovina"},
    {"br", "Brazil"},
    {"bn", "Brunei"},
    {"bg", "Bulgaria"},
    {"bf", "Burkina-Faso"},
    {"kh", "Cambodia"},
    {"ca", "Canada"},
    {"cf", "Central-African-Republic"},
    {"cl", "Chile"},
    {"cn", "China"},
    {"co", "Colombia"},
    {"cr", "Costa-Rica"},
    {"ci", "Cote-d'Ivoire"},
    {"hr", "Croatia"},
    {"cu", "Cuba"},
    {"cy", "Cyprus"},
    {"cz", "Czech-Republic"},
    {"dk", "Denmark"},
    {"do", "Dominican-Republic"},
    {"ec", "Ecuador"},
    {"eg", "Egypt"},
    {"sv", "El-Salvador"},
    {"er", "Eritrea"},
    {"ee", "Estonia"},
    {"et", "Ethiopia"},
    {"fj", "Fiji"},
    {"fi", "Finland"},
    {"fr", "France"},
    {"ge", "Georgia"},
    {"de", "Germany"},
    {"gh", "Ghana"},
    {"gr", "Greece"},
    {"gt", "Guatemala"},
    {"gy", "Guyana"},
    {"ht", "Haiti"},
    {"hn", "Honduras"},
    {"hk", "Hong-Kong"},
    {"hu", "Hungary"},
    {"is", "Iceland"},
    {"in", "India"},
    {"id", "Indonesia"},
    {"ir", "Iran"},
    {"iq", "Iraq"},
    {"ie", "Ireland"},
    {"il", "Israel"},
    {"it", "Italy"},
    {"jm", "Jamaica"},
    {"jp", "Japan"},
    {"jo", "Jordan"},
    {"kz", "Kazakhstan"},
    {"ke", "Kenya"},
    {"ki", "Kiribati"},
    {"kw", "Kuwait"},
    {"kg", "Kyrgyzstan"},
    {"la", "Laos"},
    {"lv", "Latvia"},
    {"lb", "Lebanon"},
    {"ly", "Libya"},
    {"li", "Liechtenstein"},
    {"lt", "Lithuania"},
    {"lu", "Luxembourg"},
    {"mk", "Macedonia"},
    {"my", "Malaysia"},
    {"mv", "Maldives"},
    {"ml", "Mali"},
    {"mt", "Malta"},
    {"mr", "Mauritania"},
    {"mu", "Mauritius"},
    {"mx", "Mexico"},
    {"md", "Moldova"},
    {"mn", "Mongolia"},
    {"me", "Montenegro"},
    {"ma", "Morocco"},
    {"mz", "Mozambique"},
    {"mm", "Myanmar"},
    {"na", "Namibia"},
    {"nr", "Nauru"},
    {"np", "Nepal"},
    {"nl", "Netherlands"},
    {"nz", "New-Zealand"},
    {"ni", "Nicaragua"},
    {"ng", "Nigeria"},
    {"kp", "North-Korea"},
    {"no", "Norway"},
    {"om", "Oman"},
    {"pk", "Pakistan"},
    {"ps", "Palestine"},
    {"pa", "Panama"},
    {"py", "Paraguay"},
    {"pe", "Peru"},
    {"ph", "Philippines"},
    {"pl", "Poland"},
    {"pt", "Portugal"},
    {"qa", "Qatar"},
    {"ro", "Romania"},
    {"ru", "Russia"},
    {"kn", "Saint-Kitts-and-Nevis"},
    {"lc", "Saint-Lucia"},
    {"vc", "Saint-Vincent-and-the-Grenadines"},
    {"sa", "Saudi-Arabia"},
    {"sn", "Senegal"},
    {"rs", "Serbia"},
    {"sg", "Singapore"},
    {"sk", "Slovakia"},
    {"si", "Slovenia"},
    {"za", "South-Africa"},
    {"kr", "South-Korea"},
    {"ss", "South-Sudan"},
    {"es", "Spain"},
    {"lk", "Sri-Lanka"},
    {"sd", "Sudan"},
    {"sr", "Suriname"},
    {"se", "Sweden"},
    {"ch", "Switzerland"},
    {"sy", "Syria"},
    {"tw", "Taiwan"},
    {"tj", "Tajikistan"},
    {"tz", "Tanzania"},
    {"th", "Thailand"},
    {"tt", "Trinidad-and-Tobago"},
    {"tn", "Tunisia"},
    {"tr", "Turkey"},
    {"tm", "Turkmenistan"},
    {"tv", "Tuvalu"},
    {"ug", "Uganda"},
    {"ua", "Ukraine"},
    {"ae", "United-Arab-Emirates"},
    {"gb", "United-Kingdom"},
    {"us", "United-States"},
    {"uy", "Uruguay"},
    {"uz", "Uzbekistan"},
    {"ve", "Venezuela"},
    {"vn", "Vietnam"},
    {"ye", "Yemen"},
    {"zm", "Zambia"},
    {"zw", "Zimbabwe"},
    // clang-format on
};

// Codes are separated by single spaces and in lower case. Each mother country must also have a row
// in the table above, or its territories would find none. No code stands in both tables, so a
// country never counts for another one.
constexpr struct {
    const char* motherCountry;
    const char* codes;
} TERRITORIES[] = {
    // clang-format off
    {"gb", "ai bm fk gi ky ms sh tc vg"},
    {"fr", "gf gp mc mq nc pf pm re wf yt"},
    {"us", "as gu mp pr vi"},
    {"nz", "ck nu tk"},
    {"nl", "an aw sx"},
    {"dk", "fo gl"},
    {"it", "sm va"},
    {"cn", "mo"},
    // clang-format on
};

// Turns each row into a Country, in table order. The text key is made from the code in upper case:
// "dk" gives "COUNTRY_NAME_DK", with the flag "Denmark".
struct CountryList {
    CountryList() {
        for (const auto& [code, flag] : COUNTRIES) {
            countries.push_back({"COUNTRY_NAME_" + Text::ToUpper(code), flag, code});
        }
    }

    std::vector<Country> countries;
};

// Filled on first access, so the strings aren't built at program start. Nothing here changes the
// list afterwards, and the reference that GetListOfCountries returns can be kept.
constinit FirstUse<CountryList> _listOfCountries;

}  // namespace

const std::vector<Country>& CountryData::GetListOfCountries() {
    return _listOfCountries->countries;
}

std::optional<Country> CountryData::GetCountryForID(std::string_view id) {
    const std::vector<Country>& countries = GetListOfCountries();
    // A search from the front, since the list isn't in code order. "DK" is lowered to "dk" and
    // finds Denmark. An empty id matches no row and gives none.
    const auto found = std::ranges::find(countries, Text::ToLower(id), &Country::countryCode);
    // The result is a copy, so a caller can change it without touching the shared list.
    return found == countries.end() ? std::nullopt : std::optional(*found);
}

std::optional<Country> CountryData::GetMotherCountryForCountryID(std::string_view countryID) {
    for (const auto& [motherCountry, codes] : TERRITORIES) {
        // Splitting compares whole codes. A search in the joined string would also accept pieces
        // such as "i b" out of "gi ky" and its like, or an empty id. The id is compared as it
        // stands, so "mo" finds "cn" but "MO" finds nothing.
        if (std::ranges::count(Text::Split(codes, ' '), countryID) > 0) {
            // Goes through the country list to return the full entry, with its flag and text key,
            // and not just the code.
            return GetCountryForID(motherCountry);
        }
    }
    // Also the answer for a code that is itself a country, such as "fr": it has no mother country
    // here.
    return std::nullopt;
}

}  // namespace zemlin

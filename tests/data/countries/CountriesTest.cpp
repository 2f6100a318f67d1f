/*
 * Checks the country table and its lookups by code, then how CountryManager picks a default
 * country from the device's locale. Each locale gets a fresh process, since the device facts are
 * global and are read once DeviceUtility is initialised.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/countries/CountryManager.h"
#include "data/texts/StringID.h"
#include "engine/platform/SystemFacts.h"
#include "net/device/DeviceUtility.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {

TEST(Countries, EachHaveAName) {
    EXPECT_EQ(CountryData::GetListOfCountries().size(), 155u);
    for (const Country& country : CountryData::GetListOfCountries()) {
        // The binary search needs the entries to be sorted. If they were not, a name that exists
        // could be reported as absent.
        EXPECT_TRUE(std::ranges::binary_search(StringID::entries(), std::string_view(country.displayNameID)))
            << country.flag;
    }
}

TEST(Countries, AreFoundByCodeButTerritoriesAreNot) {
    EXPECT_EQ(CountryData::GetCountryForID("GB").value().flag, "United-Kingdom");
    EXPECT_FALSE(CountryData::GetCountryForID("gi"));
    EXPECT_FALSE(CountryData::GetCountryForID(""));
    EXPECT_FALSE(CountryData::GetMotherCountryForCountryID("GI"));
}

TEST(Countries, DefaultToThatOfTheDevice) {
    // The region may follow a hyphen or an underscore. The territory GI ends at GB here, although
    // the lookup by code does not find it. A locale without a region, such as de, or with one that
    // has no match, such as en-AQ, falls back to US.
    const struct {
        const char* locale;
        const char* country;
    } cases[] = {{"en-GB", "GB"}, {"en-GI", "GB"}, {"pt_BR", "BR"},
                 {"en-AQ", "US"}, {"de", "US"},    {"zh-Hant-TW", "US"}};
    for (const auto& [locale, country] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            SystemFacts::Current().locale = locale;
            DeviceStandIn::Install();
            DeviceUtility::Init();
            EXPECT_EQ(CountryManager::instance().GetDefaultCountryCodeFromDevice(), country) << locale;
        });
    }
    SystemFacts::Current().platform = PlatformKind::MacEditor;
    EXPECT_EQ(CountryManager::instance().GetDefaultCountryCodeFromDevice(), "DK");
}

TEST(Countries, AreUnknownWithoutATournamentClient) {
    // Index 0 and an empty code stand for unknown, so callers get a value and not a failure.
    EXPECT_EQ(CountryManager::instance().GetCurrentCountryIndex(), 0);
    EXPECT_EQ(CountryManager::instance().GetCurrentTournamentCountry().countryCode, "");
}

}  // namespace zemlin

/*
 * Checks which named set of ad constants is in force and what the sets contain. The first test
 * works on the live instance and moves the player across the age gate; the others look sets up by
 * name and do not depend on the player. Identifiers are checked by their length or by being empty,
 * so a replaced identifier of the same length passes, while one that is lost or added where none
 * belongs does not.
 */
#include <gtest/gtest.h>

#include "../data/settings/SettingsServer.h"
#include "ads/AdConstants.h"
#include "data/options/AgeRestriction.h"
#include "foundation/time/CDateTime.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(AdConstants, ChoosesTheRestrictedSetAgainWheneverTheAgeGateChanges) {
    InFreshProcess([] {
        SettingsServer server;
        SaveManager::Init();
        int changes = 0;
        AdConstants::constantsChanged.Add(Unowned([&] { ++changes; }));
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 6, 1));
        AgeRestriction::RegisterConsent(true);
        // Taken once and used again after the birthday changes: the same object must then answer
        // from the other set, so a caller may keep the reference.
        const AdConstants& constants = AdConstants::instance();
        ASSERT_FALSE(AgeRestriction::isRestricted());
        EXPECT_EQ(constants.constants().name, "AdConstantsAndroid");
        EXPECT_EQ(constants.TapJoyAppId().size(), 36U);
        // The registrations above may already have raised the event, so the test looks for growth
        // from here and not for a fixed number.
        const int before = changes;
        // The consent given above is not withdrawn; the new birthday alone is enough to restrict
        // the player.
        AgeRestriction::RegisterUserBirthday(DateTime(2020, 1, 1));
        ASSERT_TRUE(AgeRestriction::isRestricted());
        EXPECT_GT(changes, before);
        EXPECT_EQ(constants.constants().name, "AdConstantsAndroidRestricted");
        EXPECT_TRUE(constants.isRestricted());
        // The restricted set has no Tapjoy account, so id and key are both empty, while Chartboost
        // keeps its signature: restriction drops some networks, not the whole configuration.
        EXPECT_EQ(constants.TapJoyAppId(), "");
        EXPECT_EQ(constants.TapJoyAppKey(), "");
        EXPECT_EQ(constants.ChartboostAppSignature().size(), 40U);
        EXPECT_EQ(AdConstants::FlurryApiKey().size(), 20U);
    });
}

TEST(AdConstants, GivesEachSetTheValuesOfItsPlatform) {
    // The numbers are lengths, and 0 means that the set has no account with that network. The
    // Kindle set, for example, has AdColony alone among these four, and the editor set has none of
    // them.
    const struct {
        const char* set;
        bool restricted;
        std::size_t adColony, tapJoy, supersonic, mobVista;
    } sets[] = {
        {"AdConstantsAndroid", false, 21, 36, 8, 6},     {"AdConstantsKindle", false, 21, 0, 0, 0},
        {"AdConstantsIOSRestricted", true, 21, 0, 8, 6}, {"AdConstantsIOS_TEST", false, 25, 36, 8, 5},
        {"AdConstantsEditor", false, 0, 0, 0, 0},
    };
    for (const auto& [name, restricted, adColony, tapJoy, supersonic, mobVista] : sets) {
        const IAdConstants& set = AdConstants::SetNamed(name);
        EXPECT_EQ(set.isRestricted, restricted) << name;
        // Measures the default stored in the set itself.
        const auto length = [](const ConfigValue& value) { return value.defaultValue.size(); };
        EXPECT_EQ(length(set.values.adColonyAppId), adColony) << name;
        EXPECT_EQ(length(set.values.tapJoyAppId), tapJoy) << name;
        EXPECT_EQ(length(set.values.supersonicAppId), supersonic) << name;
        EXPECT_EQ(length(set.values.mobVistaAppId), mobVista) << name;
    }
}

TEST(AdConstants, KeepsTestPlacementsOnlyInTheTestSetsAndOnlyForSlotsTheirNetworksServe) {
    using CacheIDs = IAdConstants::CacheIDs;
    // Pointers to members let one loop read the matching two fields of any set: the placements
    // through table and the account through appId. A new network needs just a row here.
    const struct {
        const char* network;
        CacheIDTable CacheIDs::* table;
        ConfigValue IAdConstants::Values::* appId;
        bool servesInterstitials;
    } networks[] = {
        {"AdColony", &CacheIDs::AdColonyCacheIDs, &IAdConstants::Values::adColonyAppId, false},
        {"Tapjoy", &CacheIDs::TapJoyCacheIDs, &IAdConstants::Values::tapJoyAppId, false},
        {"Chartboost", &CacheIDs::ChartboostCacheIDs, &IAdConstants::Values::chartboostAppId, true},
        {"InMobi", &CacheIDs::InmobiCacheIDs, &IAdConstants::Values::inmobiAccountId, true},
        {"Vungle", &CacheIDs::VungleCacheIDs, &IAdConstants::Values::vungleAppId, false},
        {"Supersonic", &CacheIDs::SupersonicCacheIDs, &IAdConstants::Values::supersonicAppId, true},
        {"MobVista", &CacheIDs::MobVistaCacheIDs, &IAdConstants::Values::mobVistaAppId, true},
    };
    const char* sets[] = {"AdConstantsAndroid", "AdConstantsAndroidRestricted", "AdConstantsAndroid_TEST",
                          "AdConstantsKindle",  "AdConstantsKindleRestricted",  "AdConstantsKindle_TEST",
                          "AdConstantsIOS",     "AdConstantsIOSRestricted",     "AdConstantsIOS_TEST",
                          "AdConstantsEditor",  "AdConstantsEditorRestricted"};
    for (const char* name : sets) {
        const IAdConstants& set = AdConstants::SetNamed(name);
        const bool isTestSet = std::string_view(name).ends_with("_TEST");
        for (const auto& [network, table, appId, servesInterstitials] : networks) {
            const CacheIDTable ids = set.cacheIDs.*table;
            // A test set has placements exactly where it has an account.
            const bool hasAccount = !(set.values.*appId).defaultValue.empty();
            // Comparing two booleans tests both directions. AdConstantsAndroid has a Tapjoy
            // account but is no test set, so placements there fail, and so does a test set with an
            // account and an empty table.
            EXPECT_EQ(!ids.empty(), isTestSet && hasAccount) << name << " " << network;
            for (const SlotCacheID& id : ids) {
                // The slot is a pointer, so this compares identity with the one undetermined slot
                // and not its contents.
                EXPECT_NE(id.slot, &AdCacheSlots::UNDETERMINED_SLOT) << name << " " << network;
                // Reads as "if the network serves no interstitials, the slot must be for videos":
                // a Vungle placement on an interstitial slot fails, a Chartboost one passes.
                EXPECT_TRUE(servesInterstitials || id.slot->adType == AdType::Video) << name << " " << network;
                EXPECT_FALSE(id.cacheID.empty()) << name << " " << network;
            }
        }
        // Facebook and SuperAwesome are judged by the name of the set instead of by an account:
        // the first has placements in the test sets except Kindle's, the second in none of the
        // listed sets.
        EXPECT_EQ(set.cacheIDs.FacebookCacheIDs.empty(),
                  !isTestSet || name == std::string_view("AdConstantsKindle_TEST"))
            << name;
        EXPECT_TRUE(set.cacheIDs.SuperAwesomeCacheIDs.empty()) << name;
    }
}

}  // namespace
}  // namespace zemlin

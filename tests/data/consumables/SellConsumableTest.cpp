/*
 * Checks the three consumable offers, the sale state kept by SellConsumable and the server setting
 * that allows sales during a run. Sell stores the offer as active, and CompleteSelling raises the
 * completed event with the type and amount.
 */
#include <gtest/gtest.h>

#include "../settings/SettingsServer.h"
#include "data/consumables/SellConsumable.h"

namespace zemlin {
namespace {

TEST(SellConsumable, OffersEachConsumableForItsFirstPrice) {
    const struct {
        // A reference, so the rows look at the shared offers themselves.
        const SellableConsumable& offer;
        UpgradeType type;
        int price;
        const char* header;
    } cases[] = {
        {SellableConsumable::headstart(), UpgradeType::headstart2000, 2000, "CONSUMABLES_POPUP_HEADER_HEADSTART"},
        {SellableConsumable::scorebooster(), UpgradeType::scorebooster, 3000, "CONSUMABLES_POPUP_HEADER_SCOREBOOSTER"},
        {SellableConsumable::hoverboard(), UpgradeType::hoverboard, 300, "CONSUMABLES_POPUP_HEADER_HOVERBOARD"},
    };
    for (const auto& [offer, type, price, header] : cases) {
        EXPECT_EQ(offer.upgradeType, type);
        EXPECT_EQ(offer.price, price) << header;
        EXPECT_EQ(offer.header, header);
    }
}

TEST(SellConsumable, KeepsTheLastOfferAndReportsWhatWasBought) {
    TestScene scene;
    EXPECT_FALSE(SellConsumable::activeConsumable());
    SellConsumable::CompleteSelling(UpgradeType::hoverboard, 1);  // Nobody listens yet.

    // Recording starts after the first CompleteSelling, so that call is not in the count of 1.
    const auto completed = scene.Record(SellConsumable::completed);
    SellConsumable::Sell(SellableConsumable::scorebooster());
    // An amount of 0 still raises the event, and completing a sale does not clear the active
    // offer.
    SellConsumable::CompleteSelling(UpgradeType::scorebooster, 0);
    ASSERT_EQ(completed.Count(), 1);
    EXPECT_EQ(completed.Raises()[0], std::tuple(UpgradeType::scorebooster, 0));
    ASSERT_TRUE(SellConsumable::activeConsumable());
    EXPECT_EQ(SellConsumable::activeConsumable()->upgradeType, UpgradeType::scorebooster);
}

TEST(SellConsumable, SellsDuringARunUnlessTheServerSaysNo) {
    SettingsServer server;
    EXPECT_TRUE(SellConsumable::allowSellConsumablesDuringRun());
    // The order counts: "maybe" follows false and still gives true, so an unreadable value falls
    // back to the default of allowing sales and does not keep the previous answer. The first pair
    // is spelled out so that the type of the list can be deduced.
    for (const auto& [properties, allowed] : {std::pair{"[consumables_sell_during_run] false", false},
                                              {"[consumables_sell_during_run] maybe", true},
                                              {"[consumables_sell_during_run] true", true}}) {
        server.Publish(properties);
        EXPECT_EQ(SellConsumable::allowSellConsumablesDuringRun(), allowed) << properties;
    }
}

}  // namespace
}  // namespace zemlin

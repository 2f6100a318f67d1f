/*
 * Checks the counters that AggregatedDataTracking keeps about a player as one serialized text in
 * the save. Initialize() takes up the stored text and counts the current session and day; after
 * that, changes of balance, purchases, popups and returns of focus update the counters. The tests
 * cause those changes through the save facades, raised events and stepped clocks, then read the
 * text back, so they see what was stored and not what the object holds. The save must be
 * initialized before the tracking, which reads it.
 */
#include <gtest/gtest.h>

#include "analytics/integration/AggregatedDataTracking.h"
#include "engine/app/Frame.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/InventorySave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/UIScreenEvents.h"
#include "ui/popups/NotEnoughCurrencyPopup.h"

namespace zemlin {
namespace {

using Tracking = AggregatedDataTracking;
using Completeness = Tracking::DataCompleteness;

Ref<Tracking> StartTracking(bool hadUser) {
    DeviceStandIn::Install();
    SaveManager::Init();
    const Ref<Tracking> tracking = Tracking::Instance();
    tracking->Initialize(hadUser, 1800);
    return tracking;
}

Tracking::DataContainer Stored() {
    return Tracking::DataContainer::Deserialize(QuexAnalyticsSave::quexAggregatedDataString());
}

TEST(AggregatedDataTracking, StartsFullForANewPlayerAndPartialForOneWhoHadAnId) {
    // Full belongs to a player without an earlier id and with nothing stored. Stored text that
    // can't be read makes the data partial even without such an id, since earlier counts may be
    // lost.
    const struct {
        bool hadUser;
        const char* stored;
        int keys;
        Completeness completeness;
    } cases[] = {
        {false, "", 5, Completeness::Full},
        {true, "", 0, Completeness::Partial},
        {false, "bm90IGpzb24=", 0, Completeness::Partial},  // Base64 of a text that is no container.
    };
    for (const auto& [hadUser, stored, keys, completeness] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << hadUser << " '" << stored << "'");
            TestScene scene;
            DeviceStandIn::Install();
            SaveManager::Init();
            // Has to precede Initialize(), which decides from this text whether there is something
            // to continue.
            QuexAnalyticsSave::SetQuexAggregatedDataString(stored);
            CapturedConsole console;
            Tracking::Instance()->Initialize(hadUser, 1800);
            const Tracking::DataContainer data = Stored();
            EXPECT_EQ(data.KeysReceived, keys);
            EXPECT_EQ(data.GetDataCompleteness(), completeness);
            // Initialize() counts the running session and today by itself, whichever way the data
            // began.
            EXPECT_EQ(data.SessionCount, 1);
            EXPECT_EQ(data.UniqueDaysPlayed, 1);
        });
    }
}

TEST(AggregatedDataTracking, CountsWhatIsReceivedWhatRunsShortAndWhatIsBought) {
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        SaveManager::Init();
        // Balances set before Initialize() are the starting point and not receipts. Passing true
        // below makes the counts begin at zero, without the 5 keys of a full start.
        InventorySave::SetKeys(20);
        InventorySave::SetCoins(100);
        const Ref<Tracking> tracking = Tracking::Instance();
        tracking->Initialize(true, 1800);
        // From 20 to 10 is spending and adds nothing; from 10 to 13 adds 3. The coins rise from
        // 100 to 250 and add 150.
        InventorySave::SetKeys(10);
        InventorySave::SetKeys(13);
        InventorySave::SetCoins(250);
        UIScreenEvents::OnAwake.Raise();
        for (const char* item : {"hoverboard", "hoverboard", "headstart", "hoverboard"}) {
            PurchaseHandler::Instance().OnIngameCurrencyPurchaseCompleted.Raise(&PurchaseHandler::Instance(),
                                                                                {.ItemTitleId = item});
        }
        // The popup event carries just a name, so the currency that ran short is read from this
        // static data, which must be set before the event is raised.
        NotEnoughCurrencyPopup::popupData = NotEnoughCurrencyPopupData{.isCoinsPack = true};
        UIScreenEvents::OnPopupShown.Raise("NotEnoughCurrencyPopup");
        NotEnoughCurrencyPopup::popupData = NotEnoughCurrencyPopupData{.isCoinsPack = false};
        UIScreenEvents::OnPopupShown.Raise("NotEnoughCurrencyPopup");
        UIScreenEvents::OnPopupShown.Raise("NotEnoughCurrencyPopup");
        // The data still says keys, so this shows that the popup's name is checked as well.
        UIScreenEvents::OnPopupShown.Raise("StorePopup");

        Tracking::DataContainer data = Stored();
        EXPECT_EQ(data.KeysReceived, 3) << "spending 10 and getting 3";
        EXPECT_EQ(data.CoinsReceived, 150);
        EXPECT_EQ(data.MissingCoinsCount, 1);
        EXPECT_EQ(data.MissingKeysCount, 2);
        // Purchases are grouped by title in the order of first purchase: the hoverboard bought
        // after the headstart joins the first entry, giving 3 and 1.
        ASSERT_EQ(data.UnsampledPurchases().size(), 2U);
        EXPECT_EQ(data.UnsampledPurchases()[0].ItemTitleId, "hoverboard");
        EXPECT_EQ(data.UnsampledPurchases()[0].Count, 3);
        EXPECT_EQ(data.UnsampledPurchases()[1].Count, 1);

        tracking->StopAggregatedDataTracking();
        // A listener left attached would store the counters again on this change.
        InventorySave::SetKeys(50);
        EXPECT_EQ(QuexAnalyticsSave::quexAggregatedDataString(), "") << "nothing stored once stopped";
        // The object goes away with the next frame, after which the reference tests false.
        scene.Step();
        EXPECT_FALSE(tracking);
    });
}

TEST(AggregatedDataTracking, CountsASessionForEachReturnAfterTheTimeOut) {
    // The 1800 given to Initialize() lies between the two absences: 10 seconds continue the first
    // session, 2400 seconds begin a second.
    const struct {
        double awaySeconds;
        int sessions;
    } cases[] = {{10, 1}, {40 * 60, 2}};
    for (const auto& [awaySeconds, sessions] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            SaveManager::Init();
            Tracking::Instance()->Initialize(false, 1800);
            Frame::SetFocus(false);
            RealClock::Pass(awaySeconds);
            Frame::SetFocus(true);
            EXPECT_EQ(Stored().SessionCount, sessions) << awaySeconds;
        });
    }
}

TEST(AggregatedDataTracking, CountsEachLocalDayOnce) {
    // The calendar date decides, not the time between: 15 hours within one date make one day, two
    // minutes across midnight make two.
    const struct {
        DateTime first;
        DateTime second;
        int days;
    } cases[] = {
        {DateTime(2026, 5, 4, 8, 0, 0), DateTime(2026, 5, 4, 23, 0, 0), 1},
        {DateTime(2026, 12, 31, 23, 59, 0), DateTime(2027, 1, 1, 0, 1, 0), 2},
        {DateTime(2028, 12, 31, 12, 0, 0), DateTime(2029, 1, 1, 12, 0, 0), 2},  // After a leap year's 366th day.
    };
    for (const auto& [first, second, days] : cases) {
        // Each start has a process of its own, so the second can know of the first just through
        // the save.
        for (const DateTime start : {first, second}) {
            InFreshProcess([&] {
                // Fixes the zone, so that the local date is the one written in the case.
                WallClock::SetZone("UTC");
                WallClock::Set(start);
                TestScene scene;
                StartTracking(false);
                SaveManager::Save();
            });
        }
        InFreshProcess([&] {
            // Reads without starting the tracking, which would count a third session.
            DeviceStandIn::Install();
            SaveManager::Init();
            EXPECT_EQ(Stored().UniqueDaysPlayed, days) << first.ToString() << " and " << second.ToString();
            EXPECT_EQ(Stored().SessionCount, 2);
            // The save outlives the process, so it is emptied for the next case.
            QuexAnalyticsSave::SetQuexAggregatedDataString("");
            SaveManager::Save();
        });
    }
}

}  // namespace
}  // namespace zemlin

/*
 * Checks how the offer wall manager asks the network for credits, turns them into coins and
 * decides when it may start. Four tests build an OfferWallGame, which prepares the save, the clock
 * and the age answers, counts the credit requests and starts the manager. Its After method moves
 * the clock, polls for rewards and steps the scene, so that an answer can arrive before the test
 * looks at coins, state or request count. The last two tests prepare the phone themselves, because
 * they need a setting or an unanswered age question in place before Initialize.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "../data/settings/SettingsServer.h"
#include "ads/OfferWallManager.h"
#include "ads/networks/supersonic/Supersonic.h"
#include "ads/networks/supersonic/SupersonicBridges.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Folders.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/OfferWallNetwork.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

/// A fresh save in a scratch folder, there before anything that reads it.
struct DataFolder {
    // The `folder` member is built before this body runs, so its path is ready here. The data
    // folder is set before SaveManager::Init so that the save belongs to the scratch folder.
    DataFolder() {
        Folders::SetData(folder.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    const ScratchFolder folder;
};

/// A phone whose player has answered the age question, with the offer wall started.
struct OfferWallGame {
    OfferWallGame() {
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 4, 1));
        AgeRestriction::RegisterConsent(true);
        // Hooked in before Initialize so that no request can slip past the count. Calls to other
        // native members leave the count alone.
        NativeBridge::OnCall().Add(Unowned([this](const NativeCall& call) {
            if (call.member == "getOfferwallCredits") {
                ++requests;
            }
        }));
        wall.Initialize();
        server.scene.Step(2);
    }

    // The clock has to move before the poll, because the manager decides by the time passed since
    // the last answer whether to ask again. After(0) polls at the present moment.
    void After(double seconds) {
        WallClock::Set(WallClock::Utc() + Duration::Seconds(seconds));
        wall.GetPendingRewards();
        server.scene.Step(2);
    }

    // Members are built in the order they are declared: the save comes first, then the settings
    // server, and only then is the manager's instance fetched. Keep `data` at the top.
    const DataFolder data;
    SettingsServer server;
    OfferWallManager& wall = OfferWallManager::instance();
    int requests = 0;
};

// Message(50, 250, true) gives {"credits": 50, "totalCredits": 250, "totalCreditsFlag": true}. The
// flag is spelt out because std::to_string would turn a bool into 1 or 0.
std::string Message(int credits, int total, bool flag) {
    return "{\"credits\": " + std::to_string(credits) + ", \"totalCredits\": " + std::to_string(total) +
           ", \"totalCreditsFlag\": " + (flag ? "true" : "false") + "}";
}

TEST(OfferWallManager, PaysWhatTheNetworkCreditedOnceAndAsksAgainOnlyAfterItsInterval) {
    InFreshProcess([] {
        OfferWallGame game;
        ASSERT_TRUE(Supersonic::IsInitialized());
        EXPECT_TRUE(game.wall.IsOfferWallAvailable());
        // The tests compare with the starting balance, so they hold whatever number of coins a
        // fresh save begins with.
        const int coins = InventorySave::coins();
        OfferWallNetwork::CompleteOffer(50);
        game.After(0);
        EXPECT_EQ(InventorySave::coins(), coins + 50);
        EXPECT_EQ(UserSave::GetOfferWallCoinsPaidOut("supersonic"), 50);
        EXPECT_EQ(game.wall.requestCreditsState(), OfferWallManager::RequestStates::Succeeded);

        // The first answer came at second 0. The poll at second 119 is held back and the 20 new
        // coins wait; the poll at second 121 is past the two minutes and fetches them, which makes
        // 50 + 20 = 70.
        OfferWallNetwork::CompleteOffer(20);
        game.After(119);
        EXPECT_EQ(game.requests, 1) << "Within two minutes of an answer";
        game.After(2);
        EXPECT_EQ(game.requests, 2);
        EXPECT_EQ(InventorySave::coins(), coins + 70);
    });
}

TEST(OfferWallManager, WaitsHalfAMinuteAfterARequestThatFailed) {
    InFreshProcess([] {
        OfferWallGame game;
        // The script answers each credit request with a posted failure, and the calls still reach
        // the counter in OfferWallGame. After the failure at second 0, the poll at second 29 is
        // held back and the one at second 31 asks again.
        NativeBridge::SetScript(SupersonicAndroid::NATIVE_CLASS, "getOfferwallCredits", Unowned([](const ValueList&) {
                                    NativeBridge::Post(SupersonicAndroid::CALLBACK_RECEIVER_NAME,
                                                       "callback_onGetOfferwallCreditsFailed", "offline");
                                    return Value();
                                }));
        game.After(0);
        EXPECT_EQ(game.wall.requestCreditsState(), OfferWallManager::RequestStates::Failed);
        game.After(29);
        EXPECT_EQ(game.requests, 1);
        game.After(2);
        EXPECT_EQ(game.requests, 2);
    });
}

TEST(OfferWallManager, PaysOnlyWhatTheCreditedTotalStillOwes) {
    // The total decides, not the `credits` field: with 250 paid before and a total of 300, the
    // manager pays 300 - 250 = 50 although `credits` is 0. With 250 paid and a total of 250 it
    // pays nothing although `credits` is 50. The last three rows lack the flag, are not JSON or
    // hold text for a number, and pay nothing.
    const struct {
        int paidBefore;
        std::string message;
        int pays;
    } cases[] = {
        {0, Message(50, 50, false), 50},
        {250, Message(0, 300, false), 50},
        {300, Message(0, 300, false), 0},
        {250, Message(50, 250, true), 0},
        {0, R"({"credits": 50, "totalCredits": 50})", 0},
        {0, "not an answer", 0},
        {0, R"({"credits": "lots", "totalCredits": 5, "totalCreditsFlag": false})", 0},
    };
    for (const auto& row : cases) {
        // Each row gets its own process, because the manager is a single instance and the sum paid
        // out is kept in the save.
        InFreshProcess([&] {
            OfferWallGame game;
            UserSave::IncrementOfferWallCoinsPaidOut("supersonic", row.paidBefore);
            const int coins = InventorySave::coins();
            // Raising the event directly stands for an answer without a request. Even a message
            // that cannot be read leaves the state at Succeeded.
            Supersonic::onOfferwallAdCredited.Raise(row.message);
            EXPECT_EQ(InventorySave::coins() - coins, row.pays) << row.message;
            EXPECT_EQ(UserSave::GetOfferWallCoinsPaidOut("supersonic"), row.paidBefore + row.pays);
            EXPECT_EQ(game.wall.requestCreditsState(), OfferWallManager::RequestStates::Succeeded);
        });
    }
}

TEST(OfferWallManager, TellsOnceThatTheWallWasOpened) {
    InFreshProcess([] {
        OfferWallGame game;
        game.wall.ShowOfferWall("FrontScreen");
        // Reading the flag uses it up: the first call after ShowOfferWall gives true, the second
        // false, and the phone opening the wall sets it once more.
        EXPECT_TRUE(OfferWallManager::isOfferwallActive());
        EXPECT_FALSE(OfferWallManager::isOfferwallActive());
        game.server.scene.Step();  // The phone opens its wall, which stays up a few seconds.
        EXPECT_TRUE(OfferWallManager::isOfferwallActive());
        EXPECT_EQ(game.requests, 0) << "The wall is still up.";
        game.server.scene.Run(std::chrono::seconds(4));  // The player closes it again.
        EXPECT_FALSE(OfferWallManager::isOfferwallActive());
        EXPECT_EQ(game.requests, 1) << "Closing the wall asks for credits.";
    });
}

TEST(OfferWallManager, StaysShutWhileTheSettingDisablesIt) {
    InFreshProcess([] {
        const DataFolder data;
        SettingsServer server;
        server.Publish("[offerwall_disabled] true");
        // The age question is answered here so that the setting alone can be what keeps the
        // network from starting.
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 4, 1));
        AgeRestriction::RegisterConsent(true);
        OfferWallManager::instance().Initialize();
        EXPECT_FALSE(OfferWallManager::instance().IsOfferWallAllowed());
        EXPECT_FALSE(Supersonic::IsInitialized());
    });
}

TEST(OfferWallManager, StartsOnceTheAgeQuestionIsAnswered) {
    InFreshProcess([] {
        const DataFolder data;
        SettingsServer server;
        ASSERT_TRUE(AgeRestriction::waitForAgeRestriction());
        OfferWallManager::instance().Initialize();
        EXPECT_FALSE(Supersonic::IsInitialized());
        // The answers themselves start the network; it takes no second Initialize and no scene
        // step.
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 4, 1));
        AgeRestriction::RegisterConsent(true);
        EXPECT_TRUE(Supersonic::IsInitialized());
    });
}

}  // namespace
}  // namespace zemlin

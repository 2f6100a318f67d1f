#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/ProgressLossLog.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// A new player has run no run, is at mission set 1 and owns one character.
constexpr int NEW_PLAYERS_SCORE = 2;

class ProgressLoss : public testing::Test {
protected:
    ProgressLoss() { DeviceStandIn::Install(); }

    static bool HasKeptScore() { return Preferences::Has(ProgressLossLog::PROGRESS_KEY); }
    static int KeptScore() { return Preferences::Integer(ProgressLossLog::PROGRESS_KEY); }
};

TEST_F(ProgressLoss, EachSaveKeepsTheScoreWhileItDoesNotDrop) {
    const TestScene scene;
    SaveManager::Init();  // Its save is the first ever.
    EXPECT_EQ(KeptScore(), NEW_PLAYERS_SCORE);
    EXPECT_EQ(Preferences::Text(ProgressLossLog::CLOUD_SAVE_STATE), "Inactive");

    PlayerSave::SetCompletedRunCount(5);
    SaveManager::Save();
    EXPECT_EQ(KeptScore(), NEW_PLAYERS_SCORE + 5);
}

TEST_F(ProgressLoss, ADropIsReportedOnceRefreshesAreOverUnlessItCameBack) {
    const struct {
        bool comesBack;
    } cases[] = {{false}, {true}};
    for (const auto& [comesBack] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            SaveManager::Init();
            Preferences::SetInteger(ProgressLossLog::PROGRESS_KEY, 40);  // As if an account switch had lost much.
            AppRefreshHandler::SetPendingAppRefresh(true);
            SaveManager::Save();
            scene.Step(3);
            EXPECT_TRUE(HasKeptScore()) << "Not while a refresh is pending.";

            // Saves while it waits keep the score of the moment, and report nothing more.
            SaveManager::Save();
            EXPECT_EQ(KeptScore(), NEW_PLAYERS_SCORE);
            if (comesBack) {
                PlayerSave::SetCompletedRunCount(50);
            }
            AppRefreshHandler::SetPendingAppRefresh(false);
            scene.Step();
            // A report forgets the kept score, so that the next save starts afresh.
            EXPECT_EQ(HasKeptScore(), comesBack) << comesBack;

            SaveManager::Save();
            EXPECT_EQ(KeptScore(), comesBack ? NEW_PLAYERS_SCORE + 50 : NEW_PLAYERS_SCORE);
        });
    }
}

TEST_F(ProgressLoss, WithNothingToWaitForTheDropIsReportedAtOnce) {
    const TestScene scene;
    Preferences::SetInteger(ProgressLossLog::PROGRESS_KEY, 40);
    Preferences::SetText(ProgressLossLog::CLOUD_SAVE_STATE, "Active");
    SaveManager::Init();
    EXPECT_FALSE(HasKeptScore());
    EXPECT_FALSE(Preferences::Has(ProgressLossLog::CLOUD_SAVE_STATE));
}

}  // namespace
}  // namespace zemlin

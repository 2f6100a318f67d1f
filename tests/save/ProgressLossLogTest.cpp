/*
 * Checks when a save reports lost progress to analytics, and with what details. Each save works
 * out a score and compares it with the one kept in Preferences: if it has not dropped, the new
 * score is kept; if it has, a full or partial loss is reported, but only once no refresh is
 * pending. The tests force a drop by writing a high score by hand or by switching to an empty
 * account, then save and step the scene to let the waiting end. Table cases each run in a fresh
 * process, so that no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "SentEvents.h"
#include "analytics/Flurry.h"
#include "cloud/CloudSave.h"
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
    // SaveManager::Init() is left to the tests, because it saves and so already keeps a score.
    ProgressLoss() {
        DeviceStandIn::Install();
        CloudSave::SetInitializedAtStartup();  // As once the start-up's cloud sync is over.
        Flurry::StartSession("KEY");
    }

    // A report removes the key, so its absence is the sign that a loss was reported.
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
    // Each completed run adds one point, so five runs give 2 + 5 = 7.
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
            const SentEvents sent;
            // Set after Init, whose own save would otherwise meet this score. The real score is 2,
            // so the next save sees a drop from 40.
            Preferences::SetInteger(ProgressLossLog::PROGRESS_KEY, 40);  // As if an account switch had lost much.
            AppRefreshHandler::SetPendingAppRefresh(true);
            SaveManager::Save();
            scene.Step(3);
            EXPECT_TRUE(HasKeptScore()) << "Not while a refresh is pending.";

            // Saves while it waits keep the score of the moment, and report nothing more.
            SaveManager::Save();
            // The kept score is now 2, equal to the current one, yet the loss is still reported
            // below. The drop is therefore remembered apart from Preferences while it waits.
            EXPECT_EQ(KeptScore(), NEW_PLAYERS_SCORE);
            if (comesBack) {
                // The score becomes 52, above the 40 that was lost, so there is nothing left to
                // report.
                PlayerSave::SetCompletedRunCount(50);
            }
            AppRefreshHandler::SetPendingAppRefresh(false);
            scene.Step();
            // A report forgets the kept score, so that the next save starts afresh.
            EXPECT_EQ(HasKeptScore(), comesBack) << comesBack;

            SaveManager::Save();
            EXPECT_EQ(KeptScore(), comesBack ? NEW_PLAYERS_SCORE + 50 : NEW_PLAYERS_SCORE);
            // Two saves ran while the drop was waiting, and still only one event goes out.
            EXPECT_EQ(sent.Events(Flurry::EVENT_PROGRESS_LOSS_FULL).size(), comesBack ? 0u : 1u) << comesBack;
        });
    }
}

TEST_F(ProgressLoss, WithNothingToWaitForTheDropIsReportedAtOnceAsFullOrPartial) {
    // With no runs the score is 2, that of a new player, and the loss is full. One run makes it 3,
    // so something is left and the loss is partial.
    const struct {
        int runs;
        const char* event;
        const char* otherEvent;
    } cases[] = {
        {0, Flurry::EVENT_PROGRESS_LOSS_FULL, Flurry::EVENT_PROGRESS_LOSS_PARTIAL},
        {1, Flurry::EVENT_PROGRESS_LOSS_PARTIAL, Flurry::EVENT_PROGRESS_LOSS_FULL},
    };
    for (const auto& [runs, event, otherEvent] : cases) {
        InFreshProcess([&] {
            const TestScene scene;
            SaveManager::Init();
            Preferences::SetInteger(ProgressLossLog::PROGRESS_KEY, 40);
            // Differs from the present state, so that the event shows which of its two cloud
            // fields is the old one.
            Preferences::SetText(ProgressLossLog::CLOUD_SAVE_STATE, "Active");
            const SentEvents sent;
            PlayerSave::SetCompletedRunCount(runs);
            SaveManager::Save();
            // No step comes between the save and this check, so the report must have been made
            // within Save() itself.
            EXPECT_FALSE(HasKeptScore());
            EXPECT_FALSE(Preferences::Has(ProgressLossLog::CLOUD_SAVE_STATE));
            EXPECT_EQ(sent.Events(event), (std::vector<nlohmann::ordered_json>{{
                                              {"Cloud State New", "Inactive"},
                                              {"Cloud State Old", "Active"},
                                              {"Did account switch", "False"},
                                              {"Corrupted File", "False"},
                                              {"App Refreshed", "False"},
                                              {"Migration done", "None"},
                                          }}))
                << runs;
            EXPECT_TRUE(sent.Events(otherEvent).empty()) << runs;
        });
    }
}

TEST_F(ProgressLoss, SwitchingToAnEmptyAccountIsReportedWithWhatHappenedBefore) {
    TestScene scene;
    SaveManager::Init();
    PlayerSave::SetCompletedRunCount(10);
    SaveManager::Save();
    SaveManager::DebugSaveGameChange("firstAccount");  // The progress moves along to the first account.
    // Lets the refresh caused by the switch finish, so that it can't hold back or colour the
    // report of the second switch.
    scene.Step(2);
    EXPECT_EQ(KeptScore(), NEW_PLAYERS_SCORE + 10);

    const SentEvents sent;
    // The second account is empty, so the score falls from 12 to 2.
    SaveManager::DebugSaveGameChange("secondAccount");
    SaveManager::Save();
    EXPECT_TRUE(sent.Events(Flurry::EVENT_PROGRESS_LOSS_FULL).empty()) << "Not while the switch refreshes the game.";
    scene.Step(3);
    // The switch and the refresh both happened before the report and must be remembered until it
    // is sent.
    EXPECT_EQ(sent.Events(Flurry::EVENT_PROGRESS_LOSS_FULL), (std::vector<nlohmann::ordered_json>{{
                                                                 {"Cloud State New", "Inactive"},
                                                                 {"Cloud State Old", "Inactive"},
                                                                 {"Did account switch", "True"},
                                                                 {"Corrupted File", "False"},
                                                                 {"App Refreshed", "True"},
                                                                 {"Migration done", "firstTime"},
                                                             }}));
    EXPECT_FALSE(HasKeptScore());
    EXPECT_FALSE(Preferences::Has(ProgressLossLog::CLOUD_SAVE_STATE));
}

}  // namespace
}  // namespace zemlin

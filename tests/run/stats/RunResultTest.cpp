#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../social/SocialPhone.h"
#include "../../ui/tournaments/FakeTournamentManager.h"
#include "engine/platform/Folders.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/text/Format.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/backend/ServiceAddresses.h"
#include "run/stats/GameStats.h"
#include "run/stats/RunResult.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// A run of 1,000 points and 37 coins at the fourth mission set, whose level is 5: 1,000 + 37 × 5 × 2.
constexpr int RUN_SCORE = 1000;
constexpr int RUN_COINS = 37;
constexpr int MISSION_SET_OF_LEVEL_5 = 4;
constexpr int FINAL_SCORE = 1370;
constexpr int COINS_BEFORE = 100;

/// Sets up the run that just ended over the save that the process has: its coins collected and still unpaid.
void FinishTheRun() {
    PlayerSave::SetCurrentMissionSet(MISSION_SET_OF_LEVEL_5);
    InventorySave::SetCoins(COINS_BEFORE);
    GameStats& stats = GameStats::Instance();
    stats.ResetGame();
    stats.SetMetersInCurrentGame(static_cast<float>(RUN_SCORE / 5));  // Scored at the level's multiplier.
    stats.CalculateScore();
    stats.SetCoinsCollected(RUN_COINS);
    InventorySave::SetUnrewardedCoins(RUN_COINS);
}

/// The tournament client, writing each score that it is sent into a journal.
class JournalledTournament : public FakeTournamentManager {
public:
    explicit JournalledTournament(std::vector<std::string>& journal)
        : FakeTournamentManager({}, {}, 0), _journal(journal) {}

    void SubmitScore(int score, DateTime /*runStart*/) override { _journal.push_back(Format("tournament {0}", score)); }

private:
    std::vector<std::string>& _journal;
};

TEST(RunResult, KeepsTheHighScoreThenReportsThenSavesThenPaysTheCoins) {
    SocialPhone phone;
    ASSERT_TRUE(phone.LogIn());
    ASSERT_TRUE(phone.scene.RunUntil([] { return SocialManager::instance()->localUserId() > 0; }));
    FinishTheRun();
    std::vector<std::string> journal;
    const auto write = [&](const std::string& line) { journal.push_back(line); };
    Web::Serve(WebAddress::TryParse(ServiceAddresses::SOCIAL.Get())->host, Unowned([&](const WebRequest& request) {
                   const WebForm form = WebForm::Decode(AsText(request.body.value_or(Bytes())));
                   write(Format("social {0}", form.Find("score")));
                   return WebReply{.code = 200, .body = ToBytes("<result></result>")};
               }));
    TopRunRoot::SetManager(MakeShared<JournalledTournament>(journal));
    PlayerSave::highScoreChanged.Add(Unowned([&] { write(Format("high score {0}", PlayerSave::highScore())); }));
    // A board lent by an event that has ended goes back before the save, so that the file no longer lends it.
    EventsSave::SetShouldRestoreItemAfterEvent(true);
    SaveManager::saveComplete.Add(
        Unowned([&] { write(EventsSave::shouldRestoreItemAfterEvent() ? "save with the board still lent" : "save"); }));
    InventorySave::coinsChanged.Add(Unowned([&] { write(Format("coins {0}", InventorySave::coins())); }));

    const RunResult result = RunResult::Record();
    RunResult::Keep();
    EXPECT_EQ(RunResult::PayCoins(result.coins), COINS_BEFORE);

    EXPECT_EQ(journal,
              (std::vector<std::string>{"high score 1370", "social 1370", "tournament 1370", "save", "coins 137"}));
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1) << "the high score waits for its celebration";
}

TEST(RunResult, OnlyAFinalScoreAboveTheHighScoreIsANewOne) {
    const struct {
        int highScore;
        bool isNew;
    } cases[] = {{0, true}, {FINAL_SCORE - 1, true}, {FINAL_SCORE, false}, {FINAL_SCORE + 1, false}};
    for (const auto& [highScore, isNew] : cases) {
        InFreshProcess([&] {
            const ScratchFolder data;
            Folders::SetData(data.Path());
            StartSave();
            TestScene scene;
            FinishTheRun();
            PlayerSave::SetHighScore(highScore);

            const RunResult result = RunResult::Record();
            EXPECT_EQ(result.score, RUN_SCORE);
            EXPECT_EQ(result.coinsConvertedToScore, 370);
            EXPECT_EQ(result.finalScore, FINAL_SCORE);
            EXPECT_EQ(result.isNewHighscore, isNew) << highScore;
            EXPECT_EQ(PlayerSave::highScore(), isNew ? FINAL_SCORE : highScore);
            EXPECT_EQ(RewardManager::rewardsToUnlockCount(), isNew ? 1 : 0) << highScore;
            EXPECT_EQ(InventorySave::coins(), COINS_BEFORE) << "the coins wait for the celebration";
        });
    }
}

// A run cancelled from the pause screen paid its coins on leaving; one killed with the game is paid at the next start.
// Either way game over pays only what is still unpaid, and tells where the inventory stood before the run's coins.
TEST(RunResult, PaysOnlyTheRunsCoinsThatAreStillUnpaid) {
    const struct {
        const char* run;
        int coins;
        int unpaid;
        int inventory;
        int paidTo;
    } cases[] = {
        {"ended", 37, 37, 100, 137},
        {"cancelled", 37, 0, 137, 137},
        {"half paid", 37, 20, 117, 137},
        {"no coins", 0, 0, 100, 100},
    };
    for (const auto& [run, coins, unpaid, inventory, paidTo] : cases) {
        InFreshProcess([&] {
            const ScratchFolder data;
            Folders::SetData(data.Path());
            StartSave();
            InventorySave::SetCoins(inventory);
            InventorySave::SetUnrewardedCoins(unpaid);
            EXPECT_EQ(RunResult::PayCoins(coins), 100) << run;
            EXPECT_EQ(InventorySave::coins(), paidTo) << run;
            EXPECT_EQ(InventorySave::unrewardedCoins(), 0) << run;
        });
    }
}

TEST(RunResult, TheFinalScoreCountsTwiceTheCoinsForEachLevel) {
    EXPECT_EQ(RunResult::FinalScore(1000, 37, 5), 1370);
    EXPECT_EQ(RunResult::FinalScore(1000, 0, 30), 1000);
    EXPECT_EQ(RunResult::FinalScore(0, 37, 1), 74);
}

}  // namespace
}  // namespace zemlin

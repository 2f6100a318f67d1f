/*
 * Settles a finished run in three steps that build on each other. Record turns the run's counters
 * into a final score and passes it to the high score, the missions, the social backend and the
 * tournament. Keep then writes the save, and PayCoins moves the coins that are still owed into the
 * inventory.
 */
#include "run/stats/RunResult.h"

#include <algorithm>

#include "data/score/ScoreMultiplierInfo.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

constexpr char COIN_SOURCE_RUN[] = "InRun";

}  // namespace

RunResult RunResult::Record() {
    const GameStats& stats = GameStats::Instance();
    RunResult result;
    result.score = stats.Score();
    result.coins = stats.CoinsCollected();
    // With a score of 1000, 50 coins and a multiplier of 3, the final score is 1000 + 50 * 3 * 2 =
    // 1300, of which 300 came from coins.
    result.finalScore = FinalScore(result.score, result.coins, ScoreMultiplierInfo::rawMultiplier());
    result.coinsConvertedToScore = result.finalScore - result.score;
    // Must be worked out before the new high score is stored below: compared afterwards, the score
    // would equal the stored one and never count as new.
    result.isNewHighscore = result.finalScore > PlayerSave::highScore();

    // The celebration is queued before the navigation counts what waits, so a new high score is always shown before
    // the coins are paid.
    if (result.isNewHighscore) {
        PlayerSave::SetHighScore(result.finalScore);
        RewardManager::AddRewardToUnlock(
            CelebrationReward::HighScore(PlayerSave::currentCharacterId(), PlayerSave::currentOutfitIndex()));
        MissionsManager::Instance().PlayerDidThis(MissionTarget::BeatOwnHighscore, 1, -1);
    }
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->ReportScore(result.finalScore, result.isNewHighscore);
    }
    if (const Shared<IManager> tournament = TopRunRoot::manager()) {
        const Ref<Game> game = Game::Instance();
        // Without a running game the score is still submitted, with a default start time.
        tournament->SubmitScore(result.finalScore, game ? game->gameStartTime : DateTime());
    }
    return result;
}

void RunResult::Keep() {
    // Comes before the save, so that the board given back is part of what is written.
    ZTEventsManagerController::instance().RestoreBoardAfterEventIfNeeded();
    SaveManager::Save();
}

int RunResult::PayCoins(int coins) {
    const int unpaid = std::clamp(InventorySave::unrewardedCoins(), 0, coins);
    // With 100 coins from the run and 500 held before, an unpaid run has 500 - (100 - 100) = 500;
    // a run already paid holds 600 and gives 600 - (100 - 0) = 500. It has to be read before the
    // increase below.
    const int before = InventorySave::coins() - (coins - unpaid);
    InventorySave::SetUnrewardedCoins(0);
    InventorySave::IncreaseCoins(unpaid, COIN_SOURCE_RUN);
    MissionsManager::Instance().PlayerDidThis(MissionTarget::GetExactlyAmountOfCoins, coins, -1);
    return before;
}

}  // namespace zemlin

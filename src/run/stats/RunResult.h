#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The rules that settle a run at game over, in the order that the game-over screen runs them: `Record` works out the
/// final score, keeps a new high score with its celebration and reports the score to the social backend and the
/// tournament; `Keep` gives back a board lent by a finished event and writes the save; `PayCoins`, once the
/// celebration has revealed what the run won, pays the run's coins. A run cancelled from the pause screen takes the
/// same steps, its coins paid already. Main thread only.
struct RunResult {
    /// The final score: the run's score and twice its coins for each level of the mission sets.
    static int FinalScore(int score, int coins, int level) { return score + coins * level * 2; }

    /// Settles the score of the run that just ended. Only a final score above the stored high score is a new one.
    static RunResult Record();
    /// Gives back a board that a finished event lent, and writes what the run changed; nothing of it goes to the
    /// cloud until the next pause or quit.
    static void Keep();
    /// Pays what is still unpaid of the run's coins and tells the missions of them all. Answers the coins that the
    /// inventory held before the run's: a cancelled run paid them on leaving, and none is paid twice.
    static int PayCoins(int coins);

    int score = 0;  ///< The distance and pickup score, without the coins.
    int coins = 0;
    int coinsConvertedToScore = 0;  ///< The coins' share of the final score.
    int finalScore = 0;
    bool isNewHighscore = false;
};

}  // namespace zemlin

#pragma once

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/MysteryBoxType.h"

namespace zemlin {

/// What finding the daily word pays on one day of a streak.
struct WordHuntReward {
    ENGINE_NESTED_ENUM(Type, Coins = 0, MysteryBox = 1);

    Type type = Type::Coins;
    int coins = 0;
    MysteryBoxType mysteryBoxType = MysteryBoxType::Normal;
};

/// The daily word: a word to spell from letters found in runs, one a day, paying more for each day in a row.
class WordHuntManager {
public:
    static WordHuntManager& instance() {
        static constinit WordHuntManager manager;
        return manager;
    }

    // TODO(hunts): fetch today's word and the server's time
    void DownloadDaily() {}
    // TODO(hunts): count the streak from the saved payouts
    /// The days in a row on which the word was found, with whether today's is among them.
    int GetWordHuntDaysInARow(bool& todayCompleted) const {
        todayCompleted = false;
        return 0;
    }
    // TODO(hunts): read the table of rewards
    WordHuntReward GetRewardForDay(int /*dayIndex*/) const { return {}; }

    /// A letter pickup was collected.
    static void PickedupLetter(char /*letter*/) {
        // TODO(hunts): unlock the letter in the day's word, and pay a completed word once
    }
    static bool IsActiveDailyLetterEvent() {
        // TODO(hunts): whether a letter of the day's word is still locked
        return false;
    }
    static bool HasTimeLeft() {
        // TODO(hunts): whether the day's word has time left
        return false;
    }
};

}  // namespace zemlin

#pragma once

// The daily word hunt. Every day the word server names a word; its letters appear one at a time as pickups on the
// track and are collected in the word's order, over any number of runs. Finding the whole word before it expires pays
// a prize that grows with the days in a row on which a word was found. The server's reply also carries its clock,
// which becomes the game's last known server time. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/MysteryBoxType.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class RefreshType : int;

/// What finding the daily word pays on one day of a streak.
struct WordHuntReward {
    ENGINE_NESTED_ENUM(Type, Coins = 0, MysteryBox = 1);

    Type type = Type::Coins;
    int coins = 0;
    MysteryBoxType mysteryBoxType = MysteryBoxType::Normal;
};

class WordHuntManager : public Object {
public:
    using WordHuntRewardType = WordHuntReward::Type;

    /// Where each field of the server's reply stands.
    struct WordHuntServerData {
        static constexpr int wordIndex = 0;
        static constexpr int dailyWord = 1;
        static constexpr int year = 2;
        static constexpr int checksum = 3;
        static constexpr int month = 4;
        static constexpr int day = 5;
        static constexpr int hour = 6;
        static constexpr int minute = 7;
        static constexpr int second = 8;
        static constexpr int expireSeconds = 9;
    };

    /// What the streak displays show.
    struct WordHuntPayload {
        bool todayCompleted = false;
        int activeDayIndex = 0;  ///< The cell that stands for today, from 0; 5 while a long streak waits for today.
    };

    static constexpr char NO_LETTER = '\0';
    /// One bit of the saved mask for each letter.
    static constexpr int MAX_WORD_LENGTH = 31;

    /// By day of the streak, from 1; the last pays every later day too.
    static constexpr std::array<WordHuntReward, 5> REWARDS = {{
        {WordHuntRewardType::MysteryBox, 0, MysteryBoxType::Normal},
        {WordHuntRewardType::MysteryBox, 0, MysteryBoxType::Normal},
        {WordHuntRewardType::Coins, 1050, MysteryBoxType::Normal},
        {WordHuntRewardType::Coins, 1500, MysteryBoxType::Normal},
        {WordHuntRewardType::MysteryBox, 0, MysteryBoxType::Super},
    }};

    static inline constinit Event<> OnPickedUpLetter;
    static inline constinit Event<> OnDailyWordInRowChanged;
    static inline constinit Event<int /*coins*/> OnDailyLetterCoinsRewarded;

    /// Made on first use, and kept.
    static WordHuntManager& instance();

    /// At start-up and on every resume. At most one request each 120 seconds.
    void DownloadDaily();
    /// Only once the saved word has expired.
    void DownloadDailyIfExpired();

    /// A letter pickup was collected.
    static void PickedupLetter(char letter);
    /// The first letter, in the word's order, that is still to be found; `NO_LETTER` when none is.
    static char GetNewDailyLetter();
    static bool IsActiveDailyLetterEvent();
    static bool HasTimeLeft();
    static bool IsDailyWordComplete();
    /// The days in a row on which the word was found, and whether today's is among them.
    static int GetWordHuntDaysInARow(bool& todayCompleted);
    static WordHuntPayload GetWordHuntPayload();
    /// From 0; every day from the fifth on pays as the fifth.
    static WordHuntReward GetRewardForDay(int dayIndex);
    /// After a broken streak, the missions of words in a row start over.
    static void CheckIfWeShouldRemoveProgressForDailyQuestInRow();

    bool IsAllowedToMakeRequest(DateTime now) const;
    /// Applies a reply that passed its checks.
    void LoadFromRawData(const std::vector<std::string>& rawData);
    static bool SHA1HashCheck(const std::vector<std::string>& rawData, const std::string& key);
    /// Whether the fields that the game reads from a verified reply can be used: a count of seconds that fits, and a
    /// word that fits the mask.
    static bool HasUsableContent(const std::vector<std::string>& rawData);
    static void CalculateAndSaveLastKnownServerTime(const std::string& year, const std::string& month,
                                                    const std::string& day, const std::string& hour,
                                                    const std::string& minute, const std::string& second);
    static void InitWordHunt(const std::string& dailyWord, int secondsLeft);
    /// Four capitals, a number from 0 to 998 and two capitals.
    static std::string GenerateKey();
    static std::string RandomString(int length);
    static int RandomNumber(int min, int max);
    void AutoSyncer(const std::string& screenName);
    void AppHasRefreshed(RefreshType refreshType);

private:
    friend class engine::FirstUse<WordHuntManager>;

    WordHuntManager();
    Routine DownloadDailyCoroutine();
    static void PayOut();

    std::optional<std::vector<std::string>> _lastRawData;  ///< Of the last reply that passed its checks.
    DateTime _lastRequestTime;                             ///< UTC.
};

}  // namespace zemlin

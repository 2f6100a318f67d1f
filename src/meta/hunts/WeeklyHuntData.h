#pragma once

#include <map>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntPrizeData.h"

namespace zemlin {

enum class RefreshType : int;

/// The weekly hunt's periods, with the tokens collected in each, and the saving of those counts. Counts belong to
/// one schedule: a schedule whose first period starts at another moment starts them over. Main thread only.
class WeeklyHuntData {
public:
    ENGINE_NESTED_ENUM(PrizePeriodId, None = 0, PeriodOne = 1, PeriodTwo = 2, PeriodThree = 3, PeriodFour = 4);
    ENGINE_NESTED_ENUM(PeriodStatus, Unstarted = 0, Expired = 1, Current = 2);

    using PrizeData = WeeklyHuntPrizeData;

    /// One period as the game runs it.
    struct WeeklyHuntPeriodData {
        int itemsToCollect = 0;
        int itemsCollected = 0;
        bool hiddenUntilUnlocked = false;
        std::string periodTitle;   ///< In the player's language.
        DateTime periodStartDate;  ///< UTC; the period includes both ends.
        DateTime periodEndDate;
        PrizeData mainPrize;
        PrizeData alternativePrize;
        bool hasAlternativePrize = false;
    };

    using Periods = std::map<int, WeeklyHuntPeriodData>;

    static constexpr const char* DEBUG_TIME_OFFSET_PLAYER_PREFS_KEY = "WEEKLY_HUNT_TIME_OFFSET";
    /// The schedule has a fourth period, which is never shown.
    static constexpr bool hideLastPeriod = true;
    static constexpr int PERIOD_COUNT = 3;

    /// By period number, from 1.
    static Periods& GetHuntData();
    static DateTime StartChallengeDateTime();
    /// 0 for none.
    static int GetActivePeriod();
    static bool IsAlternativeHuntPrizeActiveForPeriod(int period);
    /// The last period that the map holds.
    static int LastPeriod() { return PERIOD_COUNT; }

    /// The counts of this schedule go back into the save.
    static void SaveNewProgress(bool isNewStart);
    static void LoadProgressFromResources();
    /// The first period's start as the save's schedule mark.
    static std::string ScheduleMark();

    // For the hunt's tester.
    static void DebugJumpToWeek(int period, int additionalOffset);
    static void DebugSetProgress(int period, int progress);
    static void DebugResetWeeklyHuntData();

private:
    static bool GetNewAlternativePrizeStatusForPeriod(int period);
    static void FlurryLogCurrentUpdatesWeeklyHuntPeriodProgress();
    static void FlurryLogPreviousUpdatesWeeklyHuntPeriodProgress();
    static void SendPeriodProgress(int period, int count);
    static void MoveDates(Duration shift);
    static void OnHasRefreshed(RefreshType refreshType);
};

}  // namespace zemlin

#pragma once

// The weekly token hunt: tokens on the track while a period of the schedule runs, the period's prize once its target
// is reached, and what the screens ask of the periods. Main thread only.

#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntData.h"

namespace zemlin {

struct CelebrationReward;

class WeeklyHuntManager {
public:
    using PeriodStatus = WeeklyHuntData::PeriodStatus;
    using PrizeData = WeeklyHuntData::PrizeData;
    using WeeklyHuntPeriodData = WeeklyHuntData::WeeklyHuntPeriodData;

    /// After every token picked up.
    static inline constinit Event<> itemCountUpdated;

    /// Only for the periods of the schedule.
    static PeriodStatus GetPeriodStatus(int period);
    /// A period runs and still wants tokens.
    static bool IsAnyPeriodActive();
    static bool IsHuntStillActive();
    /// 0 is the last period.
    static WeeklyHuntPeriodData GetPrizeDataForPeriod(int period);
    static PrizeData GetPrizeForPeriod(int period);
    static bool GetHiddenUntilUnlockedForPeriod(int period);
    /// Rolls boxes and unlocks boards: call it to pay, never to show.
    static std::vector<Shared<CelebrationReward>> GetRewardsForPeriod(int period);
    /// A token was collected on the track.
    static void ItemPickedUp();
    static WeeklyHuntPrize DeterminePrize(const PrizeData& prize);
    static std::string GetPrizeTitle(const PrizeData& prize);
    /// Whether a hunt runs now and its prize is that board.
    static bool IsBoardAwardedInCurrentPeriod(BoardId board);
    static int ItemsCollectedForBoardType(BoardId board);
    static int ItemsToCollectForBoardType(BoardId board);
    /// Nothing left between two periods.
    static Duration GetTimeLeftForActivePeriod();
    static DateTime GetEndTimeForActivePeriod();
    static bool CanSpawnToken();

    /// Whether the period that runs now had no token when the run began, so that one run can complete it.
    static bool canCollectAllTokensInOneRun() { return _canCollectAllTokensInOneRun; }

private:
    static void InitIfNeeded();
    static void OnGameStarted();
    static void OnMenuScreenShown() { _canCollectAllTokensInOneRun = false; }
    /// The active period, or none.
    static WeeklyHuntPeriodData* ActivePeriod();
    /// The first period, in the schedule's order, whose prize is that board.
    static const WeeklyHuntPeriodData* PeriodWithBoardPrize(BoardId board);

    static inline bool _hasInited = false;
    static inline bool _canCollectAllTokensInOneRun = false;
};

}  // namespace zemlin

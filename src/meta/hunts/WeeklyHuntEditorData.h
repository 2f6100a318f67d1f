#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntPrizeData.h"

namespace zemlin {

/// The weekly hunt's schedule as the game ships it: one cycle of consecutive periods. The cycle repeats from its first
/// start for ever, so the dates are worked out when the asset loads: the cycle that holds that moment (or the first,
/// before it begins). Within one cycle the first period's start stays put, which keeps the player's counts.
class WeeklyHuntEditorData : public Asset {
public:
    static void Describe(TypeBuilder<WeeklyHuntEditorData>& type);

    static constexpr const char* RESOURCE_NAME = "WeeklyHuntEditorData";

    struct PeriodData {
        static void Describe(TypeBuilder<PeriodData>& type);

        /// "WEEKLY_HUNT_PERIOD_TITLE" with the suffix.
        std::string GetPeriodTitle() const;

        bool twoWeekPeriod = false;
        int itemsToCollect = 0;
        int itemsCollected = 0;
        bool hiddenUntilUnlocked = false;
        std::string periodTitleSuffix;
        DateTime periodStartDate;                    ///< UTC, of the cycle in force.
        DateTime periodEndDate;                      ///< UTC.
        std::int64_t serializedPeriodStartDate = 0;  ///< Unix seconds, of the first cycle.
        std::int64_t serializedPeriodEndDate = 0;
        WeeklyHuntPrizeData mainPrize;
        WeeklyHuntPrizeData alternatePrize;
        bool hasAlternatePrize = false;
    };

    /// Loaded on first use, and again if the copy held is gone.
    static Ref<WeeklyHuntEditorData> Instance();

    /// The periods, with the dates of the cycle that held the moment of loading.
    const std::vector<PeriodData>& GetPeriodData() const { return periodData; }
    /// Moves every period by the whole cycles from the first start to `now`; none before the first start.
    void PlaceInCycleOf(DateTime now);

    std::vector<PeriodData> periodData;

protected:
    void WhenCreated() override;
};

}  // namespace zemlin

#pragma once

#include "meta/awards/Award.h"

namespace zemlin {

/// Counts saved player statistics. With offsets, each tier counts from the statistics' values when it began.
class StatAward : public Award {
public:
    StatAward(AwardStaticData data, Shared<PersistentAwardProgress> savedProgress,
              const Callback<Award&>& stateHandler);

    bool IsGoalAccomplished(const AwardGoal& goal) override;
    int GetProgressForGoal(const AwardGoal& goal) override;
    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;
    void RecordNewOffsets() override;

    /// 0 while the award counts totals, or still counts its running tier from zero.
    int OffsetForStat(Stat stat) const;

private:
    void OnStatChanged(Stat stat, int value);

    /// A save from before offsets were kept: the running tier counts from zero until the next tier begins.
    bool _shouldMigrateToUseStatOffset = false;
};

}  // namespace zemlin

/*
 * Measures goals against saved player statistics, each goal naming its own statistic.
 * RecordNewOffsets stores the present values as bases, and both the progress and the goal test
 * subtract or add them through OffsetForStat. A stat change leads to a new check.
 */
#include "meta/awards/kinds/StatAward.h"

#include <algorithm>

#include "save/facades/PlayerSave.h"
#include "save/stats/StatTools.h"

namespace zemlin {

StatAward::StatAward(AwardStaticData data, Shared<PersistentAwardProgress> savedProgress,
                     const Callback<Award&>& stateHandler)
    : Award(std::move(data), std::move(savedProgress), stateHandler) {
    // Needs all three: a save not yet migrated, and award data that asks for both migration and
    // offsets.
    _shouldMigrateToUseStatOffset = !this->savedProgress->hasMigratedToUseStatOffset &&
                                    awardsData().migrateToUseStatOffset && awardsData().useStatOffset;
}

int StatAward::OffsetForStat(Stat stat) const {
    const auto& offsets = savedProgress->statOffset;
    const auto found = offsets.find(stat);
    // A statistic without a stored base also counts from 0.
    if (found == offsets.end() || !awardsData().useStatOffset || _shouldMigrateToUseStatOffset) {
        return 0;
    }
    return found->second;
}

int StatAward::GetProgressForGoal(const AwardGoal& goal) {
    const auto* statGoal = dynamic_cast<const AwardStatGoal*>(&goal);
    return statGoal ? StatTools::GetValue(statGoal->stat) - OffsetForStat(statGoal->stat) : 0;
}

bool StatAward::IsGoalAccomplished(const AwardGoal& goal) {
    const auto* statGoal = dynamic_cast<const AwardStatGoal*>(&goal);
    // With a base of 120 and a goal of 50, the goal is met once the statistic reaches 170.
    return statGoal && StatTools::GetValue(statGoal->stat) >= statGoal->goal + OffsetForStat(statGoal->stat);
}

void StatAward::RecordNewOffsets() {
    if (const AwardTier* tier = progressTier()) {
        for (const auto& goal : tier->listGoals) {
            if (const auto* statGoal = dynamic_cast<const AwardStatGoal*>(goal.get())) {
                savedProgress->statOffset[statGoal->stat] = StatTools::GetValue(statGoal->stat);
            }
        }
    }
    // Marked even when there is no tier or no statistic goal, and from here on OffsetForStat uses
    // the stored bases.
    savedProgress->hasMigratedToUseStatOffset = true;
    _shouldMigrateToUseStatOffset = false;
}

void StatAward::ActivateCurrentAwardTier() {
    PlayerSave::statChanged.Add(this, &StatAward::OnStatChanged);
    CheckAndUpdateProgress();
}

void StatAward::DeactivateCurrentAwardTier() {
    PlayerSave::statChanged.Remove(this, &StatAward::OnStatChanged);
}

void StatAward::OnStatChanged(Stat stat, int /*value*/) {
    const AwardTier* tier = progressTier();
    // The empty test is needed because all_of is true for an empty list. When every goal rests on
    // the changed statistic and is met, the award stops listening before the final check.
    if (tier && !tier->listGoals.empty() &&
        std::all_of(tier->listGoals.begin(), tier->listGoals.end(), [&](auto& goal) {
            const auto* statGoal = dynamic_cast<const AwardStatGoal*>(goal.get());
            return statGoal && statGoal->stat == stat && IsGoalAccomplished(*statGoal);
        })) {
        DeactivateCurrentAwardTier();
    }
    CheckAndUpdateProgress();
}

}  // namespace zemlin

/*
 * Measures a streak of daily words as the days in a row now, less a base kept in the saved
 * progress. The constructor puts that base right before anything is measured.
 */
#include "meta/awards/kinds/DailyChallengesInRowAward.h"

#include <algorithm>

#include "meta/hunts/WordHuntManager.h"

namespace zemlin {
namespace {

int DaysInARow() {
    bool todayCompleted = false;
    return WordHuntManager::instance().GetWordHuntDaysInARow(todayCompleted);
}

}  // namespace

DailyChallengesInRowAward::DailyChallengesInRowAward(AwardStaticData data,
                                                     Shared<PersistentAwardProgress> savedProgress,
                                                     const Callback<Award&>& stateHandler)
    : SimpleAward(std::move(data), std::move(savedProgress), stateHandler) {
    const int days = DaysInARow();
    // The parameter of the same name has been moved from, so the member must be used here.
    int& offset = this->savedProgress->offset;
    // A base of 5 with a streak of 2 becomes 2, and the measure starts from 0 rather than -3. A
    // base of 5 with a streak of 7 stays and measures 2.
    if (offset == -1 || offset > days) {
        offset = days;
    }
    offset = std::max(offset, 0);
}

void DailyChallengesInRowAward::ActivateCurrentAwardTier() {
    WordHuntManager::OnDailyWordInRowChanged.Add(this, &DailyChallengesInRowAward::Recheck);
    CheckAndUpdateProgress();
}

void DailyChallengesInRowAward::DeactivateCurrentAwardTier() {
    WordHuntManager::OnDailyWordInRowChanged.Remove(this, &DailyChallengesInRowAward::Recheck);
}

int DailyChallengesInRowAward::Measure() {
    return DaysInARow() - savedProgress->offset;
}

}  // namespace zemlin

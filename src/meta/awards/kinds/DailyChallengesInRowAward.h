#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Days in a row on which the daily word was found, counted from when the award first saw the streak.
class DailyChallengesInRowAward : public SimpleAward {
public:
    /// Moves the saved base to the streak of now when it is unset, or the streak has since been broken.
    DailyChallengesInRowAward(AwardStaticData data, Shared<PersistentAwardProgress> savedProgress,
                              const Callback<Award&>& stateHandler);

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
};

}  // namespace zemlin

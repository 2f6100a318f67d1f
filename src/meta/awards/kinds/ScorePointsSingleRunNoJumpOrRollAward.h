#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Points scored in one run since its last jump or roll.
class ScorePointsSingleRunNoJumpOrRollAward : public RunScoreAward {
public:
    using RunScoreAward::RunScoreAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;
};

}  // namespace zemlin

#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Points scored in one run since its last coin.
class ScorePointsSingleRunNoCoinsAward : public RunScoreAward {
public:
    using RunScoreAward::RunScoreAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;
};

}  // namespace zemlin

#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Whole minutes of super sneakers without a break.
class SupersneakersTimeInRowAward : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
};

}  // namespace zemlin

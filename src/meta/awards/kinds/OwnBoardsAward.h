#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// The boards of the catalogue that the player owns.
class OwnBoardsAward : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
};

}  // namespace zemlin

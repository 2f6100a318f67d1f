#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// The characters of the catalogue that the player owns.
class OwnCharactersAward : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
};

}  // namespace zemlin

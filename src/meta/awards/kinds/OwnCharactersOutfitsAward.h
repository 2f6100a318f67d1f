#pragma once

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// The outfits of every character that the player owns, the default looks not counted.
class OwnCharactersOutfitsAward : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
};

}  // namespace zemlin

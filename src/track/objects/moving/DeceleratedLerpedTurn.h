#pragma once

#include "track/objects/moving/LerpedTurn.h"

namespace zemlin {

/// Also slows the car into the turn, to half its speed halfway, and speeds it up out of it.
class DeceleratedLerpedTurn : public LerpedTurn {
public:
    static void Describe(TypeBuilder<DeceleratedLerpedTurn>& type);

    void Turn() override;
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps the parents of a blocker unrotated, so that its box lies along the track: at each physics step the nearest
/// rotated ancestor is straightened, one a step.
class BlockerFixer : public Component {
public:
    static void Describe(TypeBuilder<BlockerFixer>& type);

private:
    void EachFixedStep() override;
};

}  // namespace zemlin

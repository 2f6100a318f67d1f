#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Follows another object over the ground: late in each frame it takes its master's local x and z, at local height 0.
/// The runner's blob shadow follows the hip so, and stays on the ground while the runner is in the air.
class PointConstraint : public Component {
public:
    static void Describe(TypeBuilder<PointConstraint>& type);

    void SetMaster(Ref<Transform> master) { transformCached = std::move(master); }

    Ref<Transform> transformCached;

private:
    void LateInFrame() override;
};

}  // namespace zemlin

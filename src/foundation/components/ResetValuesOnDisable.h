#pragma once

#include <optional>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(SpaceType, World, Local);

/// Puts its object back where it was at its start, whenever it is disabled.
class ResetValuesOnDisable : public Component {
public:
    static void Describe(TypeBuilder<ResetValuesOnDisable>& type);

    void InitValueResetters();
    /// Does nothing before the start.
    void ResetValues();

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    void WhenStarted() override { InitValueResetters(); }
    void WhenDisabled() override { ResetValues(); }

    SpaceType _positionSpaceType = SpaceType::World;
    SpaceType _rotationSpaceType = SpaceType::World;
    std::optional<Placement> _start;
};

}  // namespace zemlin

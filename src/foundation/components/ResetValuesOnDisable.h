#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/components/ValueResetters.h"

namespace zemlin {

/// Puts its object back where it was at its start, whenever it is disabled.
class ResetValuesOnDisable : public Component {
public:
    static void Describe(TypeBuilder<ResetValuesOnDisable>& type);

    void CreateValueResetters();
    void InitValueResetters();
    /// Does nothing before the start.
    void ResetValues();

private:
    void WhenStarted() override;
    void WhenDisabled() override { ResetValues(); }

    SpaceType _positionSpaceType = SpaceType::World;
    SpaceType _rotationSpaceType = SpaceType::World;
    std::vector<std::unique_ptr<IValueResetter<Transform>>> _valueResetters;
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Switches its object, and itself, on or off when it is created.
class SetActiveOnCreateComponent : public Component {
public:
    static void Describe(TypeBuilder<SetActiveOnCreateComponent>& type);

private:
    void WhenCreated() override;

    bool _isActiveOnCreate = true;
};

}  // namespace zemlin

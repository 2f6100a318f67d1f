#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Gives the flag shader each vertex's own y and z as its second texture coordinates, in the shared mesh.
class FlagShaderTexcoordSetter : public Component {
private:
    void WhenStarted() override;
};

}  // namespace zemlin

#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Holds its object at one world orientation, whatever its parent does.
class FixedRotation : public Component {
public:
    static void Describe(TypeBuilder<FixedRotation>& type);

    Vec3 _eulerAngles{0};  ///< Degrees, in the world.

private:
    void WhenCreated() override;
    void LateInFrame() override;

    Ref<Transform> _transform;
};

}  // namespace zemlin

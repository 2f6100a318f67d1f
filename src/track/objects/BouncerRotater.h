#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Bobs its object up and down and spins it about its own up axis: a decoration that catches the eye.
class BouncerRotater : public Component {
public:
    static void Describe(TypeBuilder<BouncerRotater>& type);

    float yRotateSpeed = 0.1f;  ///< Degrees a second.
    float yBounceAmp = 0.1f;    ///< Units up and down from where it was placed.
    float yBounceSpeed = 0.1f;  ///< Radians a second of the bob's sine.
    float timeOffset = 0;       ///< Seconds, so that neighbours do not bob in step.

private:
    void WhenCreated() override;
    void EachFrame() override;

    Vec3 initialTransform;  ///< The local position that it bobs about.
};

}  // namespace zemlin

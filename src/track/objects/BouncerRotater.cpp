/*
 * Sets the local position from a sine of scaled time and turns the object a little further at each
 * frame.
 */
#include "track/objects/BouncerRotater.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(BouncerRotater);

void BouncerRotater::Describe(TypeBuilder<BouncerRotater>& type) {
    type.Base<Component>()
        .Field("yRotateSpeed", &BouncerRotater::yRotateSpeed)
        .Field("yBounceAmp", &BouncerRotater::yBounceAmp)
        .Field("yBounceSpeed", &BouncerRotater::yBounceSpeed)
        .Field("timeOffset", &BouncerRotater::timeOffset);
}

void BouncerRotater::WhenCreated() {
    initialTransform = Node().LocalPosition();
}

void BouncerRotater::EachFrame() {
    Transform& node = Node();
    // The offset is added before the speed is applied, so it counts in seconds. At a speed of 0.1
    // a full bob takes 2π / 0.1, about 63 seconds.
    const float bob = std::sin((Time::Scaled() + timeOffset) * yBounceSpeed) * yBounceAmp;
    // Built from the stored position, so the bob cannot drift, but a local move made elsewhere is
    // overwritten.
    node.SetLocalPosition(initialTransform + axis::UP * bob);
    node.SetLocalRotation(node.LocalRotation() * FromEuler(Vec3(0, Time::Delta() * yRotateSpeed, 0)));
}

}  // namespace zemlin

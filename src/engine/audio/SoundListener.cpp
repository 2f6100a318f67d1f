/*
 * Keeps the enabled listeners in the order they were enabled, and turns a world point into the
 * space of the newest one.
 */
#include "engine/audio/SoundListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constinit FirstUse<std::vector<SoundListener*>> enabled;

}  // namespace

ENGINE_REGISTER(SoundListener);

Vec3 SoundListener::Relative(Vec3 point) {
    if (enabled->empty()) {
        return point;
    }
    const Transform& ears = enabled->back()->Node();
    // A rotation keeps lengths, so distances stay those of the world.
    return Inverse(ears.Rotation()) * (point - ears.Position());
}

void SoundListener::WhenEnabled() {
    enabled->push_back(this);
}

void SoundListener::WhenDisabled() {
    std::erase(*enabled, this);
}

}  // namespace engine

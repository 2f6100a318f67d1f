#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears for spatial sources, usually on the camera. Of several, the one that was enabled last counts; with none,
/// they are at the world's origin.
class SoundListener : public Component {
public:
    /// A point of the world as they hear it: +x is to their right and +z ahead. Their scale plays no part.
    static Vec3 Relative(Vec3 point);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace engine

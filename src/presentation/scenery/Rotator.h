#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Turns its object about its local x axis by a fixed step each frame, so it turns faster at a higher frame rate.
class Rotator : public Component {
public:
    static void Describe(TypeBuilder<Rotator>& type);

    static constexpr float DegreesPerFrame = 0.5f;

private:
    void EachFrame() override;
};

}  // namespace zemlin

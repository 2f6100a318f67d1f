#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Scales the particles of its own emitter with its object, so that a scaled-up effect has particles to match.
class ParticleSystemSizeScaler : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystemSizeScaler>& type);

private:
    void WhenStarted() override;
};

}  // namespace zemlin

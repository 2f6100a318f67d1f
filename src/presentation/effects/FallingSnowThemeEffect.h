#pragma once

#include "engine/math/Vectors.h"
#include "presentation/effects/ThemeEffect.h"

namespace engine {
class ParticleEmitter;
}

namespace zemlin {

/// Snow that falls around the runner: one emitter that keeps its height and side and travels with the runner's z.
/// It starts falling afresh with every run and stops at the run's end.
class FallingSnowThemeEffect : public ThemeEffect {
public:
    static void Describe(TypeBuilder<FallingSnowThemeEffect>& type);

    void Initialize(Transform& root) override;
    void UpdateEffect() override;

    float zOffset = 0;  ///< World units ahead of the runner.

private:
    void OnGameStarted();
    void OnGameEnded();

    Ref<ParticleEmitter> _snowTemplate;
    Ref<ParticleEmitter> _snow;
    Vec3 _snowOriginalPosition{0};
};

}  // namespace zemlin

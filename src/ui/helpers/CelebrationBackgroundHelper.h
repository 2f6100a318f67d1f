#pragma once

#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The turning rays and falling stars behind a celebration.
class CelebrationBackgroundHelper : public Component {
public:
    static void Describe(TypeBuilder<CelebrationBackgroundHelper>& type);

    static constexpr float ROTATION_SPEED = 45;  ///< Degrees a second of game time.

    bool visible() const;
    void SetVisible(bool visible);

    void Show(Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground);
    void Hide() { SetVisible(false); }
    /// Inverted, the particles rise from below instead of falling from above.
    void InvertParticlesDirection(bool invert);
    void SetParticleAnimationSpeed(float speed);
    float GetBragCelebrationAnimationCurveValue(float position) const { return _bragCurve.Evaluate(position); }

    Ref<Transform> backgroundRoot;
    Ref<Transform> celebrationCloner;
    bool shouldRotate = false;

private:
    void EachFrame() override;

    HermiteCurve _bragCurve;
};

}  // namespace zemlin

/*
 * Shows a celebration background, turns it frame by frame and steers its particles. Show sets the
 * whole state in one go, and EachFrame then keeps rotating the root while shouldRotate is set.
 * Direction and speed of the particles can be changed separately afterwards.
 */
#include "ui/helpers/CelebrationBackgroundHelper.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(CelebrationBackgroundHelper);

namespace {

const Vec3 FALLING_EMITTER_POSITION{0, -20, 0};
const Vec3 RISING_EMITTER_POSITION{0, 100, 0};

}  // namespace

void CelebrationBackgroundHelper::Describe(TypeBuilder<CelebrationBackgroundHelper>& type) {
    type.Base<Component>()
        .Field("backgroundRoot", &CelebrationBackgroundHelper::backgroundRoot)
        .Field("celebrationCloner", &CelebrationBackgroundHelper::celebrationCloner)
        .Field("shouldRotate", &CelebrationBackgroundHelper::shouldRotate)
        .Field("_bragCurve", &CelebrationBackgroundHelper::_bragCurve);
}

bool CelebrationBackgroundHelper::visible() const {
    // Reads the object's own switch, so the answer can be true while a parent is inactive.
    return Owner().ActiveSelf();
}

void CelebrationBackgroundHelper::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

void CelebrationBackgroundHelper::Show(Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground) {
    SetVisible(true);
    if (celebrationCloner) {
        if (const Ref<ParticleEmitter> stripes = celebrationCloner->Owner().Get<ParticleEmitter>();
            stripes && stripes->Enabled() != shouldAnimateStripes) {
            stripes->SetEnabled(shouldAnimateStripes);
        }
    }
    shouldRotate = shouldRotateBackground;
    if (backgroundRoot) {
        backgroundRoot->SetRotation(rotation);
    }
    // Each Show returns the particles to the normal direction, so a caller that wants them
    // inverted must ask for it after Show.
    InvertParticlesDirection(false);
}

void CelebrationBackgroundHelper::InvertParticlesDirection(bool invert) {
    if (!celebrationCloner) {
        return;
    }
    // Position and rotation are set outright rather than added to, so repeating a call with the
    // same value changes nothing.
    celebrationCloner->SetLocalPosition(invert ? RISING_EMITTER_POSITION : FALLING_EMITTER_POSITION);
    celebrationCloner->SetLocalRotation(invert ? FromEuler({0, 0, 180}) : Quat(1, 0, 0, 0));
}

void CelebrationBackgroundHelper::SetParticleAnimationSpeed(float speed) {
    // Reaches the emitters that exist below the owner at the time of the call; one added later
    // keeps its own speed.
    for (const Ref<ParticleEmitter>& emitter : Owner().GetAll<ParticleEmitter>(Reach::Subtree)) {
        emitter->Settings().simulationSpeed = speed;
    }
}

void CelebrationBackgroundHelper::EachFrame() {
    if (shouldRotate && backgroundRoot) {
        // Scaling by the frame time keeps the turn independent of the frame rate: two frames of
        // 0.02 turn as far as one of 0.04. The step is multiplied on the right, so it turns about
        // the root's own z axis and builds on the rotation given to Show.
        backgroundRoot->SetLocalRotation(backgroundRoot->LocalRotation() *
                                         FromEuler({0, 0, ROTATION_SPEED * Time::Delta()}));
    }
}

}  // namespace zemlin

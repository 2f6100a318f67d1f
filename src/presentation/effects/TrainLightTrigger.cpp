/*
 * Keeps the clip player disabled until the inherited `Triggered` event reports a pass, then
 * enables it and plays the clip. Creation looks up the components and subscribes; enabling puts
 * the multiplier back to 1 and the clip back to its beginning, so a reused object doesn't carry on
 * from its last pass.
 */
#include "presentation/effects/TrainLightTrigger.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/MaterialAnimationController.h"

namespace zemlin {

ENGINE_REGISTER(TrainLightTrigger);

void TrainLightTrigger::Describe(TypeBuilder<TrainLightTrigger>& type) {
    type.Namespace("Quex.Zemlin.Visuals").Base<CharacterPassTrigger>();
}

void TrainLightTrigger::WhenCreated() {
    // The base class has its own creation step, which this override would otherwise replace.
    CharacterPassTrigger::WhenCreated();
    _materialAnimationController = Owner().Get<MaterialAnimationController>();
    _animation = Owner().Get<ClipPlayer>();
    if (_materialAnimationController) {
        _materialAnimationController->SetColorMultiplier(1);
    }
    if (_animation) {
        _animation->SetEnabled(false);
    }
    Triggered.Add(this, &TrainLightTrigger::OnPassed);
}

void TrainLightTrigger::WhenEnabled() {
    if (_materialAnimationController) {
        _materialAnimationController->SetColorMultiplier(1);
    }
    if (_animation) {
        _animation->Stop();
        _animation->Rewind();
        _animation->SetEnabled(false);
    }
}

void TrainLightTrigger::OnPassed(CharacterPassTrigger& /*sender*/) {
    if (_animation) {
        _animation->SetEnabled(true);
        _animation->Play();
    }
}

}  // namespace zemlin

#pragma once

#include "run/character/CharacterPassTrigger.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

class MaterialAnimationController;

/// Lights a train up as the runner passes it: plays the clip on its object, which animates the lights' multiplier.
/// Each reuse of the train starts dark.
class TrainLightTrigger : public CharacterPassTrigger {
public:
    static void Describe(TypeBuilder<TrainLightTrigger>& type);

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    void OnPassed(CharacterPassTrigger& sender);

    Ref<MaterialAnimationController> _materialAnimationController;
    Ref<ClipPlayer> _animation;
};

}  // namespace zemlin

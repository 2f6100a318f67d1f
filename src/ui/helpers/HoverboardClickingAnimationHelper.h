#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
class MotionClip;
}  // namespace engine

namespace zemlin {

class CharacterModifierCollection;
class CharacterModifierCollectionChangedEventArgs;

/// The hint in a run that asks the player to tap the hoverboard button. It goes away once a board is in play, when
/// the runner crashes for good and when the run ends.
class HoverboardClickingAnimationHelper : public Component {
public:
    static void Describe(TypeBuilder<HoverboardClickingAnimationHelper>& type);

    void PlayAnimationAndDeactivate();
    void Activate();
    void Deactivate();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void OnModifiersChanged(CharacterModifierCollection& collection,
                            const CharacterModifierCollectionChangedEventArgs& change);
    void OnPlayerDied(bool wasAutoRevived);
    Routine DeactivateAfter(float seconds);

    Ref<ClipPlayer> _animation;
    Ref<MotionClip> _clip;
};

}  // namespace zemlin

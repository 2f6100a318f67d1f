#pragma once

#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace zemlin {

/// Plays a menu character's run, or the run that its outfit asks for, at a speed that the caller sets frame by frame:
/// the celebration of a high score runs the character on the spot.
class CharacterAnimationControl : public Component {
public:
    static void Describe(TypeBuilder<CharacterAnimationControl>& type);

    /// Starts the run clip at once.
    void Play();
    /// The playback speed of the clip that `Play` started.
    void Speed(float speed);

    const std::vector<Ref<MotionClip>>& AlternateRunAnimations() const { return _alternateRunAnimations; }

    // Set on the template.
    Ref<MotionClip> _runAnimation;
    /// Runs that an outfit may ask for by name; the first of a name wins.
    std::vector<Ref<MotionClip>> _alternateRunAnimations;

private:
    /// The run clip that the worn outfit asks for; empty for the default run.
    std::string OutfitRunAnimationName() const;

    Ref<ClipPlayer> _animationComponent;
    Ref<MotionClip> _currentAnimation;
};

}  // namespace zemlin

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The character on the tournament result's celebration: a start clip, then idles that never repeat one clip twice in
/// a row, and, when the player taps, a high five (a hit) or a missed one. The popup reveals the medal when the hand
/// clip is nearly over, which `AnimationFinished` tells. Clip sets are per character, with an unnamed set for every
/// character without one of its own. The component steps its one sequence itself, once a frame.
class TopRunIdleAnimation : public Component {
public:
    static void Describe(TypeBuilder<TopRunIdleAnimation>& type);

    struct AnimationElement {
        static void Describe(TypeBuilder<AnimationElement>& type);

        Ref<MotionClip> clip;
        int propability = 1;  ///< A weight: a clip of 3 is picked three times as often as one of 1.
    };

    struct TopRunAnimationSettings {
        static void Describe(TypeBuilder<TopRunAnimationSettings>& type);

        std::string name;  ///< The character's id, as its enumeration spells it; empty for the fallback.
        Ref<MotionClip> topRunStart;
        std::vector<Ref<MotionClip>> topRunIdles;
        std::vector<Ref<MotionClip>> topRunHandMiss;
        std::vector<AnimationElement> topRunHandHit;
    };

    /// Seconds of fade into a hand clip.
    static constexpr float HAND_CROSS_FADE = 0.1f;
    /// Seconds of the hand clip left when the finish is announced: the medal shows as the hands part.
    static constexpr float FINISH_BEFORE_END = 0.25f;

    /// When a hit or miss clip nears its end.
    Event<> AnimationFinished;

    void TR_ActivateIdle();
    void TR_PlayHit();
    void TR_PlayMiss();

    /// That character's settings, else the unnamed ones; none without either.
    const TopRunAnimationSettings* GetAnnimationSettingsFor(const std::string& characterName) const;
    /// In the object or below it, else below the nearest ancestor that has one.
    static Ref<ClipPlayer> FindAnimationInParent(SceneObject& object);

    Ref<ClipPlayer> Target;
    bool PlayIdleAnimations = false;
    bool paused = false;
    float nextAnimationTime = 0;  ///< Seconds left of the clip being played.
    std::vector<TopRunAnimationSettings> animationSettings;
    std::vector<Ref<MotionClip>> topRunHandHitWeighted;

private:
    void WhenCreated() override;
    void EachFrame() override;

    const TopRunAnimationSettings* CurrentSettings() const;
    void Begin(Routine routine);
    Routine PlayTRIdles();
    Routine PlayTRhit();
    Routine PlayTRmiss();
    /// Fades into one of the clips, and announces the end when little of it is left.
    Routine PlayHand(std::vector<Ref<MotionClip>> pool);

    Routine animationRoutine;
    std::map<std::string, std::size_t> _characterToAnimationSettings;  ///< Index into `animationSettings`.
};

}  // namespace zemlin

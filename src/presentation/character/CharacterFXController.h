#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "run/character/Character.h"

namespace zemlin {

class Game;
class Hoverboard;

/// Short effects at the runner for what it runs into: dizzy stars after a knock from the side, leaves after a bush,
/// a puff of dust when a roll or a fall lands on the ground, sparks while a board rides a train's roof, and a jolt of
/// the camera at a crash.
///
/// Each effect is a pooled copy under this object, handed back by a routine on the shared runner as soon as what it
/// shows is over. At most one set of stars is shown; the others may overlap. Main thread only.
class CharacterFXController : public Component {
public:
    static void Describe(TypeBuilder<CharacterFXController>& type);

    void Character_OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                             Character::StumbleVerticalHit verticalHit, const std::string& colliderName,
                             bool safeStumble);
    void Character_OnCriticalHit(Character::CriticalHitType hitType);
    void Character_OnLanding(Character& character);

    void HandleBushStumble();
    void HandleSideStumble();
    void HandleJumpRoll(Character& character);
    void HandleGrind(Character& character);
    /// A puff at the feet when a fall that is not a roll ends on the ground.
    void HandleLandingDust(Character& character);
    /// On a train's roof, standing or moving, during a run.
    bool InGrind(const Character& character) const;

    // Set on the template.
    Ref<Transform> _dizzyStarsTemplate;  ///< Carries a DizzyStarsHeightControl.
    float _starHeightOffset = 10;        ///< Units above the head.
    float _dizzyDuration = 2;            ///< Seconds. Much over 3 and the stars outstay the next obstacle.
    Ref<Transform> _bushLeavesTemplate;
    float _leavesDuration = 1;  ///< Seconds; at 0 or below the leaves go back at once.
    Ref<Transform> _jumpRollTemplate;
    float _jmupRollDespawnAddedDelay = 0.2f;  ///< Seconds that the puff stays after the roll.
    Ref<Transform> _grindSparkTemplate;
    Ref<Transform> _landingDustTemplate;
    float _landingDustBelowSpeed = -20;  ///< Units a second, downward. Nearer 0 and every step off a kerb puffs.
    float _landingDustSeconds = 0.6f;    ///< How long the puff stays; shorter cuts it off before it has faded.
    float _crashShake = 160;             ///< The camera's jolt at a crash, as `CharacterCamera::Shake` takes it.
    float _crashShakeSeconds = 0.35f;    ///< Seconds over which it dies away. Much longer and it reads as a quake.

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// A pooled copy of the template under this object; none without a template.
    Ref<Transform> SpawnHere(const Ref<Transform>& prototype, bool atOrigin);
    void DespawnStars();
    bool IsBoardActive() const;
    bool IsRunning() const;

    Routine DespawnCollisionEffect(Ref<Transform> instance, float delay, bool activeDuringHoverboard,
                                   bool despawnOnDeath);
    Routine DespawnJumpRollEffect(Ref<Transform> instance, Ref<Character> character);
    Routine DespawnGrindEffect(Ref<Transform> instance, Ref<Character> character);
    Routine DespawnAfter(Ref<Transform> instance, float seconds);
    Routine ShakeForCrash();

    Ref<zemlin::Game> _game;
    Ref<zemlin::Hoverboard> _hoverboard;
    Ref<Character> _character;
    bool _dizzyStarsHeightOffsetSet = false;
    Ref<Transform> _dizzyStarsInstance;
    RoutineHandle _dizzyStarsDespawn;
};

}  // namespace zemlin

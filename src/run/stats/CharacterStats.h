/*
 * Declares the component that links the events of the Character on its own object to the run's
 * statistics and missions.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "run/character/Character.h"

namespace zemlin {

// A forward declaration is enough, since the class holds only a pointer.
class GameStats;

/// Sits on the runner and counts what it does in the run's statistics.
class CharacterStats : public Component {
public:
    static void Describe(TypeBuilder<CharacterStats>& type);

    // Null until WhenStarted points it at the shared instance; not owned.
    GameStats* stats = nullptr;
    // Stays empty if the object has no Character.
    Ref<Character> character;

private:
    void WhenStarted() override;

    void Character_OnJump(float jumpHeight, bool willPlaySound);
    void Character_OnRoll();
    void Character_OnPassedObstacle(Character::ObstaclePassType passType);
    void Character_OnJumpOverTrain();
    void Character_OnCriticalHit(Character::CriticalHitType hitType);
    void Character_OnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit horizontalHit,
                             Character::StumbleVerticalHit verticalHit, const std::string& colliderName,
                             bool safeStumble);
};

}  // namespace zemlin

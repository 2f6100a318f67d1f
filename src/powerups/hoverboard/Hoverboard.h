#pragma once

#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The power-up that absorbs one crash.
// TODO(powerups): ride: mount the board, give its abilities, break on a crash and run out
class Hoverboard : public CharacterModifier {
public:
    using BoardAbility = zemlin::BoardAbility;

    /// None until the run's scene is loaded.
    static Ref<Hoverboard> Instance();

    bool ShouldPauseInJetpack() const override { return true; }
    bool ShouldPauseInAlternateRoutes() const override { return true; }

    /// From a board's running out or breaking until `HardReset`.
    bool IsInCooldown() const { return _isInCooldown; }

    bool IsARewardFromMysteryPowerup() const { return _isARewardFromMysteryPowerup; }
    void SetIsARewardFromMysteryPowerup(bool isReward) { _isARewardFromMysteryPowerup = isReward; }

    /// Ready for a new board: at the start of every run, and once a spent board's cooldown is over.
    void HardReset();

    // TODO(powerups): refuse boards while it is false, and clear it at the start of a run on the tutorial track
    /// Whether the player may ride a board in this run; on the tutorial track only once the tutorial allows it.
    bool IsAllowed() const { return _isAllowed; }
    void SetIsAllowed(bool allowed) { _isAllowed = allowed; }

    bool isActive = false;  ///< A board is being ridden.
    // Abilities of the board being ridden.
    bool isJumper = false;
    bool isTeleporter = false;
    bool isGlider = false;
    bool isVTol = false;
    bool isDoubleJump = false;
    /// Seconds between a crash and the runner's getting back on its feet, set in the scene. It also lengthens the
    /// cooldown of a spent board.
    float WaitForParticlesDelay = 0;

private:
    bool _isInCooldown = false;
    bool _isARewardFromMysteryPowerup = false;
    bool _isAllowed = true;
};

}  // namespace zemlin

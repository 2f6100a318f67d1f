#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace zemlin {

/// The power-up that absorbs one crash.
// TODO(powerups): derive from CharacterModifier and ride
class Hoverboard : public Component {
public:
    using BoardAbility = zemlin::BoardAbility;

    /// None until the run's scene is loaded.
    static Ref<Hoverboard> Instance();

    bool IsARewardFromMysteryPowerup() const { return _isARewardFromMysteryPowerup; }
    void SetIsARewardFromMysteryPowerup(bool isReward) { _isARewardFromMysteryPowerup = isReward; }

private:
    bool _isARewardFromMysteryPowerup = false;
};

}  // namespace zemlin

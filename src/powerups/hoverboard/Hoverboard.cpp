#include "powerups/hoverboard/Hoverboard.h"

#include "engine/scene/Scene.h"

namespace zemlin {

Ref<Hoverboard> Hoverboard::Instance() {
    static constinit Ref<Hoverboard> instance;
    if (!instance) {
        instance = Scene::FindFirst<Hoverboard>();
    }
    return instance;
}

void Hoverboard::HardReset() {
    isActive = false;
    _isInCooldown = false;
    _isARewardFromMysteryPowerup = false;
    // TODO(powerups): leave the cooldown, allow boards once the tutorial is done, and go back to the normal board
}

}  // namespace zemlin

#include "debug/settings/DebugSettings.h"

#include "data/globals/Globals.h"
#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

constinit bool characterInvincible = false;
constinit bool unlockedSceneCamera = false;

void CheckAllowed() {
    if (!Globals::DEBUG_SETTINGS) {
        throw engine::InvalidOperationError("Use of DebugSetting not allowed");
    }
}

}  // namespace

bool DebugSettings::CharacterInvincible() {
    CheckAllowed();
    return characterInvincible;
}

void DebugSettings::SetCharacterInvincible(bool invincible) {
    CheckAllowed();
    characterInvincible = invincible;
}

bool DebugSettings::UnlockedSceneCamera() {
    CheckAllowed();
    return unlockedSceneCamera;
}

void DebugSettings::SetUnlockedSceneCamera(bool unlocked) {
    CheckAllowed();
    unlockedSceneCamera = unlocked;
}

}  // namespace zemlin

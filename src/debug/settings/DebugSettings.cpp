#include "debug/settings/DebugSettings.h"

#include "data/globals/Globals.h"
#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

constinit bool characterInvincible = false;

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

}  // namespace zemlin

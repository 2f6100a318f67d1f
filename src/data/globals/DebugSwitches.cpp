#include "data/globals/DebugSwitches.h"

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

CharacterId DebugSwitches::DEBUG_LIMITED_CHARACTER_TYPE = CharacterId::mumbaiCharacter01;
BoardId DebugSwitches::DEBUG_LIMITED_BOARD_TYPE = BoardId::cherry;

bool DebugSwitches::DEBUG_USE_DEBUG_AD_PROVIDER() {
    return PlatformManager::IsEditor();
}

}  // namespace zemlin

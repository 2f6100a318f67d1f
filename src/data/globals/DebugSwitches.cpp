#include "data/globals/DebugSwitches.h"

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/platform/Configuration.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

CharacterId DebugSwitches::DEBUG_LIMITED_CHARACTER_TYPE = CharacterId::mumbaiCharacter01;
BoardId DebugSwitches::DEBUG_LIMITED_BOARD_TYPE = BoardId::cherry;

namespace {

/// The networks serve their own ads; switched on, the simulated provider serves in place of each of them.
constexpr ConfigValue USE_DEBUG_AD_PROVIDER{"ads.simulatedProvider", "false"};

}  // namespace

bool DebugSwitches::DEBUG_USE_DEBUG_AD_PROVIDER() {
    return PlatformManager::IsEditor() || USE_DEBUG_AD_PROVIDER.Get() == "true";
}

}  // namespace zemlin

#include "data/globals/DebugSwitches.h"

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/platform/Configuration.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

CharacterId DebugSwitches::DEBUG_LIMITED_CHARACTER_TYPE = CharacterId::mumbaiCharacter01;
BoardId DebugSwitches::DEBUG_LIMITED_BOARD_TYPE = BoardId::cherry;

namespace {

/// This device has no ad network's bridge yet, so the simulated provider serves in their place.
constexpr ConfigValue USE_DEBUG_AD_PROVIDER{"ads.simulatedProvider", "true"};

}  // namespace

bool DebugSwitches::DEBUG_USE_DEBUG_AD_PROVIDER() {
    return PlatformManager::IsEditor() || USE_DEBUG_AD_PROVIDER.Get() == "true";
}

}  // namespace zemlin

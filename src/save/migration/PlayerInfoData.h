#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "save/migration/Migration.h"
#include "save/migration/PowerupTypeLegacy.h"
#include "social/friends/FriendStatus.h"

namespace zemlin {

/// Everything that the previous version of the game kept in its files. The JSON ones are their top-level objects, and
/// null when the file was missing or unreadable.
struct PlayerInfoData {
    static void Describe(TypeBuilder<PlayerInfoData>& type);

    OrderedMap<Migration::Key, std::string> mainPlayerInfoData;
    OrderedMap<PowerupTypeLegacy, int> upgradeAmounts;
    OrderedMap<PowerupTypeLegacy, int> upgradeTiers;
    Value topRunManager;
    Value topRunPlayerIds;
    Value topRunRanks;
    std::optional<OrderedMap<std::string, Shared<FriendStatus>>> socialData;  ///< By the friend's id.
    Value adSystemData;
};

}  // namespace zemlin

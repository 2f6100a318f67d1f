#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the save holds for one friend.
struct FriendStatus {
    static void Describe(TypeBuilder<FriendStatus>& type);

    DateTime lastPokeTime;  ///< UTC; the smallest date is never.
    int gamesCashedIn = 0;  ///< The friend's count of games up to which coins have been collected.
};

}  // namespace zemlin

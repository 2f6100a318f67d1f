#pragma once

#include <string>

#include "ads/AdCacheSlots.h"
#include "engine/runtime/OrderedMap.h"

namespace zemlin {

/// Takes the slot that waits for a load of that cache id out of a provider's loads in flight; null when none waits.
inline const AdCacheSlotInfo* TakePendingSlot(OrderedMap<std::string, const AdCacheSlotInfo*>& pending,
                                              const std::string& cacheID) {
    const auto found = pending.find(cacheID);
    if (found == pending.end()) {
        return nullptr;
    }
    const AdCacheSlotInfo* slot = found->second;
    pending.erase(found);
    return slot;
}

}  // namespace zemlin

#include "ads/CoinsForVideoManager.h"

#include "engine/runtime/Random.h"

namespace zemlin {

int CoinsForVideoManager::GetRewardAmount() {
    return MakeRoll().amount;
}

const CoinsForVideoManager::Entry& CoinsForVideoManager::MakeRoll() {
    return MakeRoll(SharedRandom().Unit());
}

const CoinsForVideoManager::Entry& CoinsForVideoManager::MakeRoll(float unit) {
    float total = 0;
    for (const Entry& entry : LOOT_TABLE) {
        total += entry.weight;
    }
    float sum = 0;
    for (const Entry& entry : LOOT_TABLE) {
        sum += entry.weight;
        if (sum >= total * unit) {
            return entry;
        }
    }
    return LOOT_TABLE.back();  // Only rounding can leave the last sum a hair short of the total.
}

}  // namespace zemlin

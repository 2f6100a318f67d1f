/*
 * Ranks two waterfall entries three ways, as -1, 0 or 1.
 */
#include "ads/system/AdProviderInfo.h"

namespace zemlin {

int AdProviderInfo::CompareTo(const AdProviderInfo* other) const {
    if (!other) {
        return 1;
    }
    if (providerTier == other->providerTier) {
        return 0;
    }
    if (priority != other->priority) {
        return priority < other->priority ? -1 : 1;
    }
    if (weight == other->weight) {
        return 0;
    }
    // Weights 20 and 80 give -1, so the lighter entry comes first.
    return weight < other->weight ? -1 : 1;
}

}  // namespace zemlin

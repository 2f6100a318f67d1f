/*
 * Picks the name to show for an upgrade and reads its prices and durations by tier.
 */
#include "data/catalogues/Upgrade.h"

#include <algorithm>

#include "data/texts/Strings.h"

namespace zemlin {

namespace {

template <class T>
T AtTier(const std::vector<T>& values, int tier) {
    // The empty check comes first, since the upper bound would otherwise be -1. With six prices,
    // tier 6 reads index 5.
    return values.empty() ? T() : values[std::clamp(tier, 0, static_cast<int>(values.size()) - 1)];
}

}  // namespace

const std::string& Upgrade::GetName() const {
    return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines;
}

int Upgrade::GetPriceToIncreaseTier(int tier) const {
    return AtTier(prices, tier);
}

float Upgrade::GetDuration(int tier) const {
    return AtTier(durations, tier);
}

}  // namespace zemlin

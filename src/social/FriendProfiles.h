#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// What the Facebook and the Game Center friend lists ask of their profiles alike: each list maps a network's own id to
// its profile.

/// The profiles of `profiles` that have no picture yet, in the list's order.
template <typename Profile>
std::vector<Shared<Profile>> ProfilesWithoutPicture(const OrderedMap<std::string, Shared<Profile>>& profiles) {
    std::vector<Shared<Profile>> missing;
    for (const auto& [id, profile] : profiles) {
        if (!profile->image) {
            missing.push_back(profile);
        }
    }
    return missing;
}

/// Whether `profiles` holds a friend whom the last successful consolidation, which sent `consolidatedIds`, did not
/// name. No list yet has none; a list with no consolidation yet has all of them.
template <typename Profile>
bool HasUnconsolidatedFriends(const std::optional<OrderedMap<std::string, Shared<Profile>>>& profiles,
                              const std::optional<std::vector<std::string>>& consolidatedIds) {
    if (!profiles || profiles->empty()) {
        return false;
    }
    if (!consolidatedIds) {
        return true;
    }
    return std::ranges::any_of(*profiles, [&](const auto& entry) {
        return std::ranges::find(*consolidatedIds, entry.first) == consolidatedIds->end();
    });
}

}  // namespace zemlin

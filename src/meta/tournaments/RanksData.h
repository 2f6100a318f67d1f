#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Where a player finished a tournament.
struct Rank {
    static void Describe(TypeBuilder<Rank>& type);

    int rank = 0;  ///< The division; 0 is the top one.
    std::string country;
};

/// This device's cache of how players did in the tournament before `tournamentId`.
struct RanksData {
    static void Describe(TypeBuilder<RanksData>& type);

    std::optional<std::string> tournamentId;
    OrderedMap<std::string, Shared<Rank>> ranks;  ///< By public key; empty for a player without one.
};

}  // namespace zemlin

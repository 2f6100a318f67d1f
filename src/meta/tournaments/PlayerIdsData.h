#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// This device's cache of who the player's friends are on the tournament service.
struct PlayerIdsData {
    static void Describe(TypeBuilder<PlayerIdsData>& type);

    struct PlayerIdData {
        static void Describe(TypeBuilder<PlayerIdData>& type);

        std::optional<std::string> publicKey;
        std::optional<std::string> name;
        std::optional<DateTime> expiry;
    };

    OrderedMap<std::string, PlayerIdData> players;  ///< By social-network id.
};

}  // namespace zemlin

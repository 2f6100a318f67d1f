#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/tournaments/IRank.h"

namespace zemlin {

/// Where a player finished a tournament.
class Rank : public IRank {
public:
    static void Describe(TypeBuilder<Rank>& type);

    Rank() = default;
    Rank(std::string country, int rank) : _rank(rank), _country(std::move(country)) {}

    int rank() const override { return _rank; }
    std::string country() const override { return _country; }

private:
    int _rank = 0;  ///< The division; 0 is the top one.
    std::string _country;
};

/// This device's cache of how players did in the tournament before `tournamentId`.
struct RanksData {
    static void Describe(TypeBuilder<RanksData>& type);

    std::optional<std::string> tournamentId;
    OrderedMap<std::string, Shared<Rank>> ranks;  ///< By public key; empty for a player without one.
};

}  // namespace zemlin

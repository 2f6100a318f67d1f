#pragma once

#include <string>

#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/Trophy.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"
#include "save/stats/Stat.h"

namespace zemlin {

struct TrophyData {
    std::string name;                                      ///< A text key.
    MysteryBoxType obtainSource = MysteryBoxType::Normal;  ///< The only kind of box that can hold it.
};

/// The old collectable trophies that mystery boxes hold, each counted by a statistic of its own.
class Trophies {
public:
    using Trophy = zemlin::Trophy;

    static constexpr int TROPHY_COUNT = 8;

    static const OrderedMap<Trophy, TrophyData>& TROPHY_DATA();

    /// `Stat::NotSet` for a value that is no trophy.
    static Stat StatForTrophyType(Trophy trophy);
    static bool ShouldSpawnTrophy(Trophy trophy);
    static void OldTrophySpawned(Trophy trophy);
};

}  // namespace zemlin

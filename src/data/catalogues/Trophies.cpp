/*
 * Holds the table of eight trophies and ties each one to its statistic. Asking whether a trophy
 * should spawn and recording that it did both go through `StatForTrophyType`, so the question and
 * the count always concern the same statistic.
 */
#include "data/catalogues/Trophies.h"

#include "engine/runtime/FirstUse.h"
#include "meta/awards/AwardsManager.h"
#include "save/stats/StatTools.h"

namespace zemlin {

namespace {

using enum Trophy;
using enum MysteryBoxType;

struct Catalogue {
    OrderedMap<Trophy, TrophyData> trophies = {
        {diamond, {"TROPHY_GEMSTONE", Super}},
        {goldbar, {"TROPHY_GOLD_BAR", Super}},
        {goldChainClock, {"TROPHY_CLASSY_CLOCK", Normal}},
        {goldChainDollar, {"TROPHY_DOLLAR_CHAIN", Super}},
        {goldSkull, {"TROPHY_PAPERWEIGHT", Super}},
        {headphones, {"TROPHY_HEADPHONES", Normal}},
        {lpBlack, {"TROPHY_PLATINUM_RECORD", Normal}},
        {tapeBlack, {"TROPHY_CASSETTE", Normal}},
    };
};

constinit FirstUse<Catalogue> catalogue;

}  // namespace

const OrderedMap<Trophy, TrophyData>& Trophies::TROPHY_DATA() {
    return catalogue->trophies;
}

Stat Trophies::StatForTrophyType(Trophy trophy) {
    // The statistics Diamond to TapeBlack follow the trophies in order, one place further on.
    const int value = static_cast<int>(trophy);
    // `goldSkull` is 4 and gives statistic 5; -1 and 8 give `NotSet`. A trophy added at the end
    // would also give `NotSet` until `TROPHY_COUNT` is raised.
    return value >= 0 && value < TROPHY_COUNT ? static_cast<Stat>(value + 1) : Stat::NotSet;
}

bool Trophies::ShouldSpawnTrophy(Trophy trophy) {
    return AwardsManager::ShouldSpawnOldTrophyForStat(StatForTrophyType(trophy));
}

void Trophies::OldTrophySpawned(Trophy trophy) {
    StatTools::IncrementValue(StatForTrophyType(trophy));
}

}  // namespace zemlin

/*
 * Holds the table of awards and expands it into the AwardStaticData that the rest of the game
 * reads. Catalogue runs Build over each row, and Build has GoalsOf make the goals of each tier.
 * The result is a vector indexed by the number of the AwardId, while AWARD_ORDER separately sets
 * the order of the list handed out. The accessors share that one catalogue, so a change made
 * through awards or SetAwards shows in every later lookup, including the goals that
 * ResetVizudOvuvivoChallengeOneWeekend reads.
 */
#include "meta/awards/AwardsData.h"

#include <array>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "save/stats/StatTools.h"

namespace zemlin {
namespace {

using Kind = AwardStaticData::AwardType;

// TIERS, TIER_REWARDS and the goals of a row are read with the same index, so their entries must
// stay in step: index 2 is Gold, pays 8 keys and takes the third goal. The loop in Build runs to
// the size of TIERS, so the other two may not be shorter.
constexpr std::array TIERS = {AwardTierType::Bronze, AwardTierType::Silver, AwardTierType::Gold,
                              AwardTierType::Diamond};
constexpr std::array TIER_REWARDS = {3, 5, 8, 10};  ///< Keys, by tier.

// Single bits, joined with |, so the coins from friends row carries 1 + 2 + 4 = 7. NO_STAT_OFFSET
// works in reverse: a row without it counts each tier from an offset.
enum Flags : unsigned { NONE = 0, FACEBOOK = 1, NO_STAT_OFFSET = 2, MIGRATE = 4 };

/// One award of the table. The trophy awards have no statistic here: their goals are the trophy items.
struct Row {
    AwardId id;
    Kind kind;
    // Read only for rows of kind Stat that are not trophy awards; the others hold NotSet.
    Stat stat;
    std::array<int, 4> goals;  ///< Bronze to Diamond.
    unsigned flags;
    // Written out because it follows neither the row's place nor its id: OWN_X_CHARACTERS is the
    // fourth row but uses 5, and so AWARD_5_TITLE.
    int textNumber;  ///< The n of its AWARD_n keys.
};

// clang-format off
constexpr Row TABLE[] = {
    {AwardId::COLLECT_OLD_TROPHY_ITEMS_MB, Kind::Stat, Stat::NotSet, {1, 1, 1, 1}, NONE, 1},
    {AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB, Kind::Stat, Stat::NotSet, {1, 1, 1, 1}, NONE, 2},
    {AwardId::COLLECT_X_COINS_FROM_FRIENDS, Kind::Stat, Stat::CoinsFriends, {3000, 20000, 100000, 180000}, FACEBOOK | NO_STAT_OFFSET | MIGRATE, 3},
    {AwardId::OWN_X_CHARACTERS, Kind::OwnCharacters, Stat::NotSet, {2, 12, 30, 60}, NONE, 5},
    {AwardId::COMPLETE_X_MISSIONS, Kind::Stat, Stat::MissionCompleted, {7, 50, 210, 300}, MIGRATE, 4},
    {AwardId::COMPLETE_DAILY_CHALLANGES_INROW, Kind::DailyChallengeInRow, Stat::NotSet, {5, 21, 42, 60}, NONE, 6},
    {AwardId::OWN_X_BOARDS, Kind::OwnBoards, Stat::NotSet, {5, 14, 34, 70}, NONE, 7},
    {AwardId::TOPRUN_RANK5_OR_BETTER, Kind::Stat, Stat::TopRunRank5orBetter, {3, 14, 21, 36}, NO_STAT_OFFSET, 8},
    {AwardId::PICKUP_POWERUPS, Kind::Stat, Stat::PickupPowerup, {100, 1200, 5000, 10000}, NONE, 9},
    {AwardId::OWN_CHARACTER_OUTFITS, Kind::OwnCharacterOutfits, Stat::NotSet, {5, 16, 32, 80}, NONE, 10},
    {AwardId::SCORE_POINTS_SINGLE_RUN_NO_COINS, Kind::ScorePointsSingleRunNoCoins, Stat::NotSet, {50000, 80000, 120000, 250000}, NONE, 11},
    {AwardId::COMPLETE_MISSIONS_SINGLE_RUN, Kind::CompleteMissionsSingleRun, Stat::NotSet, {2, 3, 6, 9}, NONE, 12},
    {AwardId::TOPRUN_RANK_1, Kind::Stat, Stat::TopRunRank1, {3, 7, 15, 24}, NO_STAT_OFFSET, 13},
    {AwardId::HAVE_SUPERSNICKERS_ACTIVE_X_MIN_IN_A_ROW, Kind::HaveSupersneakersXTime, Stat::NotSet, {1, 2, 3, 4}, NONE, 14},
    {AwardId::COLLECT_COINS_SINGLE_RUN, Kind::CollectCoinsSingleRun, Stat::NotSet, {30, 120, 810, 2012}, NONE, 15},
    {AwardId::POKE_FRIENDS_X_TIMES, Kind::Stat, Stat::PokeFriend, {20, 100, 300, 800}, FACEBOOK | NO_STAT_OFFSET, 16},
    {AwardId::PICK_X_KEYS_INGAME, Kind::Stat, Stat::KeysCollected, {10, 25, 50, 100}, NONE, 17},
    {AwardId::OPEN_X_MYSTERY_BOXES, Kind::Stat, Stat::MysteryBoxesOpened, {20, 160, 320, 1000}, NONE, 18},
    {AwardId::BEAT_X_TOPRUN_FRIENDS, Kind::Stat, Stat::TopRunFriendsBeaten, {10, 50, 200, 250}, FACEBOOK, 19},
    {AwardId::SCORE_POINTS_SINGLE_RUN_NO_JUMP_OR_ROLL, Kind::ScorePointsSingleRunNoJumpOrRoll, Stat::NotSet, {60000, 140000, 300000, 500000}, NONE, 20},
    {AwardId::COMPLETE_X_VIZUD_OVUVIVO_CHALLENGES, Kind::Stat, Stat::VizudOvuvivoChallengesCompleted, {10, 70, 120, 200}, NONE, 21},
    {AwardId::WIN_X_JACKPOTS, Kind::Stat, Stat::JackpotsWon, {1, 2, 3, 5}, NO_STAT_OFFSET, 22},
    {AwardId::COMPLETE_X_VIZUD_OVUVIVO_CHALLENGES_IN_ONE_WEEKEND, Kind::Stat, Stat::VizudOvuvivoChallengesCompletedOneWeekend, {5, 8, 12, 20}, NONE, 23},
    {AwardId::OPEN_X_SUPER_MYSTERY_BOXES, Kind::Stat, Stat::SuperMysteryBoxesOpened, {10, 80, 160, 200}, NONE, 24},
    {AwardId::COMPLETE_HUNT_SINGLE_RUN_X_TIMES, Kind::Stat, Stat::HuntsCompletedInOneRun, {2, 6, 12, 20}, NONE, 25},
    {AwardId::TOPRUN_RANK_0, Kind::Stat, Stat::TopRunRank0, {5, 10, 20, 30}, NO_STAT_OFFSET, 26},
    {AwardId::SCORE_POINTS_SINGLE_LANE, Kind::ScorePointsSingleLane, Stat::NotSet, {45000, 90000, 180000, 250000}, NONE, 27},
    {AwardId::WATCH_VIDEO_FOR_KEYS, Kind::Stat, Stat::VideoAdsWatchedForKeys, {3, 14, 30, 50}, NONE, 28},
};
// clang-format on

struct TrophyItem {
    Stat stat;
    std::string_view icon;
};

/// Every tier of a trophy award asks for one more of each of its four items.
constexpr TrophyItem MYSTERY_BOX_TROPHIES[] = {{Stat::GoldChainClock, AwardsData::ICON_NAME_CLOCK},
                                               {Stat::Headphones, AwardsData::ICON_NAME_HEADPHONES},
                                               {Stat::TapeBlack, AwardsData::ICON_NAME_CASSETTE},
                                               {Stat::LpBlack, AwardsData::ICON_NAME_PLATINUMRECORD}};
constexpr TrophyItem SUPER_MYSTERY_BOX_TROPHIES[] = {{Stat::GoldChainDollar, AwardsData::ICON_NAME_DOLLAR},
                                                     {Stat::GoldSkull, AwardsData::ICON_NAME_SKULL},
                                                     {Stat::Goldbar, AwardsData::ICON_NAME_GOLDBAR},
                                                     {Stat::Diamond, AwardsData::ICON_NAME_DIAMOND}};

struct OneItemDescription {
    AwardId id;
    std::string_view key;
};

// Both awards have a Bronze goal of 1, the case this text is for. An award not listed here keeps
// its ordinary description at every tier.
constexpr OneItemDescription ONE_ITEM_DESCRIPTIONS[] = {
    {AwardId::HAVE_SUPERSNICKERS_ACTIVE_X_MIN_IN_A_ROW, "AWARD_14_DESCRIPTION_ONEITEM_GOAL"},
    {AwardId::WIN_X_JACKPOTS, "AWARD_22_DESCRIPTION_ONEITEM"},
};

// Needs each award of TABLE once. A row whose id is missing here can still be looked up by id, but
// GetAwardStaticDataList leaves it out.
constexpr AwardId AWARD_ORDER[] = {
    AwardId::WATCH_VIDEO_FOR_KEYS,
    AwardId::SCORE_POINTS_SINGLE_LANE,
    AwardId::TOPRUN_RANK_0,
    AwardId::COMPLETE_HUNT_SINGLE_RUN_X_TIMES,
    AwardId::OPEN_X_SUPER_MYSTERY_BOXES,
    AwardId::COMPLETE_X_VIZUD_OVUVIVO_CHALLENGES_IN_ONE_WEEKEND,
    AwardId::WIN_X_JACKPOTS,
    AwardId::COMPLETE_X_VIZUD_OVUVIVO_CHALLENGES,
    AwardId::SCORE_POINTS_SINGLE_RUN_NO_JUMP_OR_ROLL,
    AwardId::BEAT_X_TOPRUN_FRIENDS,
    AwardId::OPEN_X_MYSTERY_BOXES,
    AwardId::PICK_X_KEYS_INGAME,
    AwardId::POKE_FRIENDS_X_TIMES,
    AwardId::COLLECT_COINS_SINGLE_RUN,
    AwardId::HAVE_SUPERSNICKERS_ACTIVE_X_MIN_IN_A_ROW,
    AwardId::TOPRUN_RANK_1,
    AwardId::COMPLETE_MISSIONS_SINGLE_RUN,
    AwardId::SCORE_POINTS_SINGLE_RUN_NO_COINS,
    AwardId::OWN_CHARACTER_OUTFITS,
    AwardId::PICKUP_POWERUPS,
    AwardId::TOPRUN_RANK5_OR_BETTER,
    AwardId::OWN_X_BOARDS,
    AwardId::COMPLETE_DAILY_CHALLANGES_INROW,
    AwardId::OWN_X_CHARACTERS,
    AwardId::COMPLETE_X_MISSIONS,
    AwardId::COLLECT_X_COINS_FROM_FRIENDS,
    AwardId::COLLECT_OLD_TROPHY_ITEMS_MB,
    AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB,
};

std::vector<std::shared_ptr<const AwardGoal>> GoalsOf(const Row& row, int goal) {
    std::vector<std::shared_ptr<const AwardGoal>> goals;
    // Tested by id before the kind, because the trophy rows are of kind Stat too but hold
    // Stat::NotSet. In the branch below they would get a single goal on that instead of four on
    // their items.
    if (row.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_MB || row.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB) {
        const std::span<const TrophyItem> items = row.id == AwardId::COLLECT_OLD_TROPHY_ITEMS_MB
                                                      ? std::span<const TrophyItem>(MYSTERY_BOX_TROPHIES)
                                                      : std::span<const TrophyItem>(SUPER_MYSTERY_BOX_TROPHIES);
        for (const TrophyItem& item : items) {
            // The same goal number applies to each item, so a tier with goal 1 asks for one of
            // each of the four.
            goals.push_back(std::make_shared<AwardStatGoal>(item.stat, goal, true, std::string(item.icon)));
        }
    } else if (row.kind == Kind::Stat) {
        goals.push_back(std::make_shared<AwardStatGoal>(row.stat, goal));
    } else {
        // Carries the number alone; the award's type decides what it counts.
        goals.push_back(std::make_shared<AwardSimpleGoal>(goal));
    }
    return goals;
}

AwardStaticData Build(const Row& row) {
    AwardStaticData data;
    data.id = row.id;
    data.awardType = row.kind;
    data.title = fmt::format("AWARD_{}_TITLE", row.textNumber);
    // The two trophy awards are shown by their items' icons.
    data.hasDescription =
        row.id != AwardId::COLLECT_OLD_TROPHY_ITEMS_MB && row.id != AwardId::COLLECT_OLD_TROPHY_ITEMS_SMB;
    // For the trophy awards the key stays empty, so readers must look at hasDescription first.
    if (data.hasDescription) {
        data.description = fmt::format("AWARD_{}_DESCRIPTION", row.textNumber);
    }
    data.useFacebook = (row.flags & FACEBOOK) != 0;
    // Inverted on purpose: offsets are the default, and the flag marks the exceptions.
    data.useStatOffset = (row.flags & NO_STAT_OFFSET) == 0;
    data.migrateToUseStatOffset = (row.flags & MIGRATE) != 0;
    for (const OneItemDescription& oneItem : ONE_ITEM_DESCRIPTIONS) {
        if (oneItem.id == row.id) {
            data.hasAnotherDescriptionForOneItemGoal = true;
            data.descriptionForOneItemGoal = std::string(oneItem.key);
        }
    }
    for (std::size_t tier = 0; tier < TIERS.size(); ++tier) {
        // The type is both the map key and a field of the tier, because Award holds bare pointers
        // to tiers and reads the type back from them. For WIN_X_JACKPOTS the last round stores
        // Diamond with 10 keys and a goal of 5.
        data.missionTiers[TIERS[tier]] = {TIERS[tier], TIER_REWARDS[tier], GoalsOf(row, row.goals[tier])};
    }
    return data;
}

struct Catalogue {
    Catalogue() {
        // One slot for each AwardId, so that an id can serve as an index. This needs the ids to
        // run from 0 without gaps; a larger value would write past the end. An id without a row
        // keeps a default entry, with type NotSet and no tiers.
        awards.resize(EnumTableOf(AwardId()).Entries().size());
        for (const Row& row : TABLE) {
            awards[static_cast<std::size_t>(row.id)] = Build(row);
        }
    }

    std::vector<AwardStaticData> awards;
};

// constinit makes the compiler check that the holder needs no start-up code, so other static
// initialisers can reach it in any order.
constinit FirstUse<Catalogue> catalogue;

}  // namespace

std::vector<AwardStaticData>& AwardsData::awards() {
    return catalogue->awards;
}

// The new list must keep the award with id n at index n, since lookups go by position. References
// taken from the old list no longer hold afterwards.
void AwardsData::SetAwards(std::vector<AwardStaticData> value) {
    catalogue->awards = std::move(value);
}

std::span<const AwardId> AwardsData::awardOrder() {
    return AWARD_ORDER;
}

std::vector<AwardStaticData> AwardsData::GetAwardStaticDataList() {
    std::vector<AwardStaticData> list;
    list.reserve(std::size(AWARD_ORDER));
    for (const AwardId id : AWARD_ORDER) {
        // Copies each entry, so changing the list leaves the catalogue alone. The goals are shared
        // between the copies, but they are const.
        list.push_back(GetAwardStaticDataItem(static_cast<int>(id)));
    }
    return list;
}

// The index is the number of an AwardId, not a place in AWARD_ORDER. One outside the catalogue
// throws, and the reference answered lasts until the list is replaced.
const AwardStaticData& AwardsData::GetAwardStaticDataItem(int index) {
    const std::vector<AwardStaticData>& all = awards();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        throw ArgumentError(fmt::format("There is no award {}.", index), "index");
    }
    return all[static_cast<std::size_t>(index)];
}

void AwardsData::ResetVizudOvuvivoChallengeOneWeekend() {
    const AwardStaticData& weekend =
        GetAwardStaticDataItem(static_cast<int>(AwardId::COMPLETE_X_VIZUD_OVUVIVO_CHALLENGES_IN_ONE_WEEKEND));
    // Throws if the award lacks the tier, and needs at least one goal in it; only the first goal
    // counts.
    const auto goalOf = [&](AwardTierType tier) { return weekend.missionTiers.at(tier).listGoals.front()->goal; };
    const int bronze = goalOf(AwardTierType::Bronze);
    const int silver = goalOf(AwardTierType::Silver);
    const int gold = goalOf(AwardTierType::Gold);

    const Stat stat = Stat::VizudOvuvivoChallengesCompletedOneWeekend;
    const int value = StatTools::GetValue(stat);
    // The award counts each tier from where the one before ended, so the marks are running sums.
    // Goals of 5, 8 and 12 put them at 5, 13 and 25.
    if (value >= bronze + silver + gold) {
        return;  // Every tier below diamond is done; diamond is never rolled back.
    }
    // Drops to the last mark reached, so completed tiers stay and a half-done one starts again: 17
    // becomes 13, 9 becomes 5 and 3 becomes 0.
    StatTools::SetValue(stat, value >= bronze + silver ? bronze + silver : value >= bronze ? bronze : 0);
}

}  // namespace zemlin

/*
 * Builds one live award for each catalogue entry from its saved progress, then answers queries
 * over that list. The list is filled lazily: most queries go through `Built()`, which runs
 * `InitAwards()` when the list is not current, and a data refresh drops the flag so that the
 * awards are built anew. Each award is given a handler that writes its progress back to the save
 * when its state changes. The queries filter, sort or count the shared list and hand out shared
 * pointers to the same award objects, not copies of them.
 */
#include "meta/awards/AwardsManager.h"

#include <algorithm>
#include <tuple>

#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "meta/awards/AwardsData.h"
#include "meta/awards/kinds/CollectCoinsSingleRun.h"
#include "meta/awards/kinds/CompleteMissionsSingleRun.h"
#include "meta/awards/kinds/DailyChallengesInRowAward.h"
#include "meta/awards/kinds/OwnBoardsAward.h"
#include "meta/awards/kinds/OwnCharactersAward.h"
#include "meta/awards/kinds/OwnCharactersOutfitsAward.h"
#include "meta/awards/kinds/ScorePointsSingleLane.h"
#include "meta/awards/kinds/ScorePointsSingleRunNoCoinsAward.h"
#include "meta/awards/kinds/ScorePointsSingleRunNoJumpOrRollAward.h"
#include "meta/awards/kinds/StatAward.h"
#include "meta/awards/kinds/SupersneakersTimeInRowAward.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"

namespace zemlin {
namespace {

// Constant-initialised, so it takes no part in the order of static initialisation; the manager
// itself is made when `instance()` first reaches it.
constinit FirstUse<AwardsManager> manager;

// The tiers summed by `GetTotalCompletedTiers()`. The numeric value of each is also its weight
// there, so renumbering the enum changes the totals.
constexpr AwardTierType COMPLETED_TIERS[] = {AwardTierType::Bronze, AwardTierType::Silver, AwardTierType::Gold,
                                             AwardTierType::Diamond};

}  // namespace

AwardsManager& AwardsManager::instance() {
    return *manager;
}

// Only subscribes to refreshes. The awards are not built here but by the first call that needs
// them.
AwardsManager::AwardsManager() {
    AppRefreshHandler::hasRefreshed.Add(this, &AwardsManager::OnHasRefreshed);
}

// Picks the class by the entry's kind and passes the same three arguments to each. A kind of
// `NotSet` gives null, which `InitAwards()` leaves out of the list, so a new kind needs a case
// here before its awards appear.
Shared<Award> AwardsManager::MakeAward(const AwardStaticData& data, Shared<PersistentAwardProgress> progress,
                                       const Callback<Award&>& handler) {
    using Kind = AwardStaticData::AwardType;
    switch (data.awardType) {
        case Kind::Stat:
            return MakeShared<StatAward>(data, std::move(progress), handler);
        case Kind::DailyChallengeInRow:
            return MakeShared<DailyChallengesInRowAward>(data, std::move(progress), handler);
        case Kind::OwnCharacters:
            return MakeShared<OwnCharactersAward>(data, std::move(progress), handler);
        case Kind::OwnBoards:
            return MakeShared<OwnBoardsAward>(data, std::move(progress), handler);
        case Kind::OwnCharacterOutfits:
            return MakeShared<OwnCharactersOutfitsAward>(data, std::move(progress), handler);
        case Kind::ScorePointsSingleRunNoCoins:
            return MakeShared<ScorePointsSingleRunNoCoinsAward>(data, std::move(progress), handler);
        case Kind::CompleteMissionsSingleRun:
            return MakeShared<CompleteMissionsSingleRun>(data, std::move(progress), handler);
        case Kind::HaveSupersneakersXTime:
            return MakeShared<SupersneakersTimeInRowAward>(data, std::move(progress), handler);
        case Kind::CollectCoinsSingleRun:
            return MakeShared<CollectCoinsSingleRun>(data, std::move(progress), handler);
        case Kind::ScorePointsSingleRunNoJumpOrRoll:
            return MakeShared<ScorePointsSingleRunNoJumpOrRollAward>(data, std::move(progress), handler);
        case Kind::ScorePointsSingleLane:
            return MakeShared<ScorePointsSingleLane>(data, std::move(progress), handler);
        case Kind::NotSet:
            break;
    }
    return nullptr;
}

void AwardsManager::InitAwards() {
    if (_hasInited) {
        return;
    }
    // Set before the work, not after: a handler that asks for the awards while they are being
    // activated comes back through `Built()` and must get the list as it stands instead of
    // starting a second build.
    _hasInited = true;

    _listAwards.clear();
    auto& saved = PlayerSave::awardsProgress();
    for (const AwardStaticData& data : AwardsData::GetAwardStaticDataList()) {
        const auto found = saved.find(data.id);
        // An award with no entry in the save, or with a null one, starts from fresh progress. That
        // object enters the save with `SaveAllAwards()` below, or earlier if the award reports a
        // change of state.
        Shared<PersistentAwardProgress> progress =
            found != saved.end() && found->second ? found->second : MakeShared<PersistentAwardProgress>();
        if (Shared<Award> award = MakeAward(data, std::move(progress), {this, &AwardsManager::OnMissionStateChanged})) {
            _listAwards.push_back(std::move(award));
        }
    }
    // A copy: measuring may raise events whose handlers ask the manager for its awards.
    const std::vector<Shared<Award>> awards = _listAwards;
    // Activation waits for a second pass so that handlers called from it find the whole list and
    // not just the awards built so far.
    for (const Shared<Award>& award : awards) {
        award->Activate();
        award->SetBackToInProgress();
    }
    // Comes after activation, so `isNew()` is asked of awards that have already been measured.
    UpdateTheNewStatusForTheAwardsOnCleanInstall();
    SaveAllAwards();
}

void AwardsManager::InitAwardsIfNeeded() {
    InitAwards();
}

// Does nothing before the first build, since that build will read the refreshed save anyway.
// Afterwards the flag has to be cleared first, or `InitAwards()` would return at once and keep
// awards tied to the old progress.
void AwardsManager::OnHasRefreshed(RefreshType refreshType) {
    if (AppRefreshHandler::HasFlag(refreshType, RefreshType::Data) && _hasInited) {
        _hasInited = false;
        InitAwards();
    }
}

// Adds the entry when the save has none for this id and replaces it otherwise.
void AwardsManager::SaveAwardProgress(Award& award) {
    PlayerSave::awardsProgress()[award.awardsData().id] = award.GetPersistentProgress();
}

// Walks the list directly, without `Built()`, because it is itself a step of the build.
void AwardsManager::SaveAllAwards() {
    for (const Shared<Award>& award : _listAwards) {
        SaveAwardProgress(*award);
    }
}

// The reference is to the live list, which a rebuild clears and refills. A caller whose loop could
// set off a refresh should iterate over a copy, as `InitAwards()` does.
const std::vector<Shared<Award>>& AwardsManager::Built() const {
    // The manager is never a constant object: only the callers' view of it is.
    const_cast<AwardsManager*>(this)->InitAwardsIfNeeded();
    return _listAwards;
}

std::vector<Shared<Award>> AwardsManager::GetAwardsForState(AwardState state) {
    std::vector<Shared<Award>> list;
    for (const Shared<Award>& award : Built()) {
        if (award->BelongsToState(state) && ShouldInsertAwardToList(*award)) {
            list.push_back(award);
        }
    }
    // Stable, so awards with the same change time keep their catalogue order. Other states are
    // left wholly in catalogue order.
    if (state == AwardState::Collectible || state == AwardState::Finished) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Shared<Award>& a, const Shared<Award>& b) { return SortAwardByDate(*a, *b); });
    }
    return list;
}

bool AwardsManager::ShouldInsertAwardToList(const Award& award) {
    return !(award.awardsData().useFacebook && AgeRestriction::isRestricted());
}

std::vector<Shared<Award>> AwardsManager::GetSortedListAwards(bool& containsCollectibleAwards) {
    std::vector<Shared<Award>> sorted = GetAwardsForState(AwardState::Collectible);
    // Taken before the other groups are appended, while the list still holds collectible awards
    // alone.
    containsCollectibleAwards = !sorted.empty();

    std::vector<Shared<Award>> inProgress = GetAwardsForState(AwardState::InProgress);
    std::vector<std::tuple<int, AwardTierType, Shared<Award>>> keyed;
    for (Shared<Award>& award : inProgress) {
        // The percentage and tier are read once for each award, not at each comparison.
        // `std::move` here is only a cast: the pointer is moved inside `emplace_back`, after the
        // other arguments have been evaluated.
        keyed.emplace_back(award->GetProgressAsPercentage(), award->activeTierType(), std::move(award));
    }
    // The operands are swapped to sort downwards, by percentage and then by tier. Awards at 80 %
    // Bronze, 30 % Gold and 80 % Silver come out as 80 % Silver, 80 % Bronze, 30 % Gold.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(b), std::get<1>(b)) < std::tie(std::get<0>(a), std::get<1>(a));
    });
    for (auto& [percentage, tier, award] : keyed) {
        sorted.push_back(std::move(award));
    }

    const std::vector<Shared<Award>> finished = GetAwardsForState(AwardState::Finished);
    sorted.insert(sorted.end(), finished.begin(), finished.end());
    return sorted;
}

// Strictly later, so two equal times compare false both ways, as the sort requires of its
// ordering.
bool AwardsManager::SortAwardByDate(const Award& a, const Award& b) {
    return a.lastStateChangeDateTime() > b.lastStateChangeDateTime();
}

// Counts the list as it stands and does not build it, so the result is 0 before the first build.
int AwardsManager::GetNumberOfNewVisibleAwards() const {
    return static_cast<int>(std::count_if(_listAwards.begin(), _listAwards.end(), [](const Shared<Award>& award) {
        return award->isNew() && ShouldInsertAwardToList(*award);
    }));
}

int AwardsManager::GetNumberOfFinishedAwardsExactTier(AwardTierType tier) const {
    const std::vector<Shared<Award>>& awards = Built();
    return static_cast<int>(std::count_if(awards.begin(), awards.end(), [tier](const Shared<Award>& award) {
        return award->HasCompletedTierExact(tier);
    }));
}

// The weight stands for all tiers up to the one reached: two awards at Silver and one at Diamond
// give 2 * 2 + 4 * 1 = 8. This relies on the exact match, as an award counted under both Bronze
// and Silver would add 3 instead of 2.
int AwardsManager::GetTotalCompletedTiers() const {
    int total = 0;
    for (const AwardTierType tier : COMPLETED_TIERS) {
        total += static_cast<int>(tier) * GetNumberOfFinishedAwardsExactTier(tier);
    }
    return total;
}

int AwardsManager::GetTotalAwardTiers() const {
    // Every tier of every award, so that a player who has completed them all stands at 100 %.
    int total = 0;
    // Read from the catalogue, so no build is needed, and awards hidden by the age restriction are
    // counted too.
    for (const AwardStaticData& data : AwardsData::awards()) {
        total += static_cast<int>(data.missionTiers.size());
    }
    return total;
}

float AwardsManager::GetAwardsPercentageComplete() const {
    const int total = GetTotalAwardTiers();
    // Both counts become floats before the division, which would otherwise drop the fraction: 30
    // of 120 tiers gives 25. An empty catalogue gives 0 instead of a division by zero.
    return total > 0 ? static_cast<float>(GetTotalCompletedTiers()) / static_cast<float>(total) * 100.0f : 0.0f;
}

Shared<Award> AwardsManager::GetAwardForId(AwardId id) {
    for (const Shared<Award>& award : Built()) {
        if (award->awardsData().id == id) {
            return award;
        }
    }
    return nullptr;
}

// The first goal found for the statistic decides the answer, and later awards are not consulted.
// No matching goal means false.
bool AwardsManager::ShouldSpawnOldTrophyForStat(Stat stat) {
    for (const Shared<Award>& award : instance().Built()) {
        if (award->awardsData().awardType != AwardStaticData::AwardType::Stat || !award->goals()) {
            continue;
        }
        for (const auto& goal : *award->goals()) {
            // Goals of other classes give null here and are passed over.
            const auto* statGoal = dynamic_cast<const AwardStatGoal*>(goal.get());
            if (statGoal && statGoal->stat == stat) {
                return award->awardState() == AwardState::InProgress && !award->IsGoalAccomplished(*statGoal);
            }
        }
    }
    return false;
}

void AwardsManager::UpdateTheNewStatusForTheAwardsOnCleanInstall() {
    if (PlayerSave::awardsFirstLoaded()) {
        return;
    }
    // Recorded before the check, so the badges are considered once per save, whatever the outcome.
    PlayerSave::SetAwardsFirstLoaded(true);
    const bool allNew =
        std::all_of(_listAwards.begin(), _listAwards.end(), [](const Shared<Award>& award) { return award->isNew(); });
    // A single award that is no longer new leaves all the badges as they are.
    if (allNew) {
        for (const Shared<Award>& award : _listAwards) {
            award->SetIsNew(false);
        }
    }
}

}  // namespace zemlin

#pragma once

// The live awards: one `Award` for each entry of the catalogue, of the class that its kind names, built from the save
// at start-up and again after a refresh that replaced the save. Answers the lists and counts of the awards screen, its
// badge, the breadcrumbs, the cloud-save summary, the daily analytics report and the mystery boxes' trophies. Main
// thread only.

#include <vector>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/Award.h"
#include "meta/awards/AwardTierType.h"
#include "save/stats/Stat.h"

namespace zemlin {

class AwardsManager : public Object {
public:
    /// Made on first use.
    static AwardsManager& instance();

    /// Whether an award in progress still waits for this statistic of an old trophy, so that a box may offer it.
    static bool ShouldSpawnOldTrophyForStat(Stat stat);

    /// Builds the awards from the save, once until the next refresh of the save.
    void InitAwards();
    void InitAwardsIfNeeded();
    void OnHasRefreshed(RefreshType refreshType);

    void OnMissionStateChanged(Award& award) { SaveAwardProgress(award); }
    void SaveAwardProgress(Award& award);
    void SaveAllAwards();

    /// In catalogue order; the collectible and the finished newest first.
    std::vector<Shared<Award>> GetAwardsForState(AwardState state);
    /// False for an award of the social network while the age restriction is in force.
    static bool ShouldInsertAwardToList(const Award& award);
    /// The collectible, then those in progress by how far they are, then the finished.
    std::vector<Shared<Award>> GetSortedListAwards(bool& containsCollectibleAwards);
    /// Newest change first.
    static bool SortAwardByDate(const Award& a, const Award& b);

    int GetNumberOfNewVisibleAwards() const;
    int GetNumberOfFinishedAwardsExactTier(AwardTierType tier) const;
    /// Bronze counts 1, silver 2, gold 3 and diamond 4.
    int GetTotalCompletedTiers() const;
    int GetTotalAwardTiers() const;
    float GetAwardsPercentageComplete() const;
    /// None when no award has that id.
    Shared<Award> GetAwardForId(AwardId id);

    /// A player who has never been shown the awards starts without a badge for every one of them.
    void UpdateTheNewStatusForTheAwardsOnCleanInstall();

private:
    friend class engine::FirstUse<AwardsManager>;

    AwardsManager();
    /// Builds first if need be. The list is what changes, not what the caller sees.
    const std::vector<Shared<Award>>& Built() const;
    static Shared<Award> MakeAward(const AwardStaticData& data, Shared<PersistentAwardProgress> progress,
                                   const Callback<Award&>& stateHandler);

    std::vector<Shared<Award>> _listAwards;
    bool _hasInited = false;
};

}  // namespace zemlin

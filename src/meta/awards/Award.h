#pragma once

// One award as the player follows it. It keeps two tier pointers: the progress tier, whose goals are being measured
// now, and the active tier, which the player sees and collects. The active tier lags behind while completed tiers wait
// to be collected; the awards screen pays one and calls `RewardPayedOut`, which moves the active tier on.
//
// Each kind of award measures its goals its own way (the subclasses); they all finish a tier through
// `CheckAndUpdateProgress`. Activating a tier checks it at once, so a player who already meets the next goals goes
// through several tiers in one call. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/AwardStaticData.h"
#include "meta/awards/PersistentAwardProgress.h"

namespace zemlin {

enum class RefreshType : int;

class Award : public Object {
public:
    /// Between the names and between the values of the analytics parameters.
    static constexpr char SEPERATOR_CHAR = ';';

    using Goals = std::vector<std::shared_ptr<const AwardGoal>>;

    Award(AwardStaticData data, Shared<PersistentAwardProgress> savedProgress, const Callback<Award&>& stateHandler);

    virtual bool IsGoalAccomplished(const AwardGoal& goal) = 0;
    virtual int GetProgressForGoal(const AwardGoal& goal) = 0;
    /// Starts listening to whatever drives the progress tier, then checks it.
    virtual void ActivateCurrentAwardTier() = 0;
    virtual void DeactivateCurrentAwardTier() {}
    /// Remembers the base values of a progress tier that has just begun.
    virtual void RecordNewOffsets() = 0;

    const AwardStaticData& awardsData() const { return _awardData; }
    /// Of the active tier; none without one.
    const Goals* goals() const { return _awardActiveTier ? &_awardActiveTier->listGoals : nullptr; }
    /// The time of collecting while in preview.
    DateTime lastStateChangeDateTime() const;
    AwardState awardState() const { return savedProgress->currentActiveAwardState; }
    void SetAwardState(AwardState state) { savedProgress->currentActiveAwardState = state; }
    /// Also true for an award that the save has never heard of.
    bool isNew() const;
    void SetIsNew(bool value);
    AwardTierType activeTierType() const;
    AwardTierType progressTierType() const;
    bool isInPreview() const { return _isInPreview; }
    void SetIsInPreview(bool value) { _isInPreview = value; }
    /// Keys for collecting the active tier.
    int reward() const { return _awardActiveTier ? _awardActiveTier->reward : 0; }

    /// Restores both tiers from the save, and starts measuring.
    void Activate();
    /// Reopens a finished award that an update has given more tiers.
    void SetBackToInProgress();
    void CheckTierValues();
    void CheckAndUpdateProgress();
    void GoToState(AwardState state);
    void MoveToNextTierOrFinishIfLast();
    /// The player collected the active tier.
    void RewardPayedOut();
    void CalculateNextActiveTier();

    bool BelongsToState(AwardState state) const;
    int GetProgressAsPercentage();
    /// Whether `tier` is exactly the highest tier completed.
    bool HasCompletedTierExact(AwardTierType tier) const;
    /// The saved record, with both tier pointers written into it.
    Shared<PersistentAwardProgress> GetPersistentProgress();
    void FlurryLogAwardCollectibleInformation(const std::string& awardId, int tier, DateTime dateTime);

    // Only with the build's debug switches on.
    void CompleteCurrentTierIfDebug();
    void SetAwardTierToAlmostComplete();

    void AppWillRefresh(RefreshType refreshType);

    /// Read and written by the awards screen's cell alone.
    AwardTierType tierAnimationPlayed = AwardTierType::None;
    /// The manager saves on it.
    Event<Award&> onStateChangedHandler;

protected:
    const AwardTier* progressTier() const { return _awardProgressTier; }
    /// The entry of that tier, or none when the award lacks it.
    const AwardTier* TierOf(AwardTierType tier) const;
    /// Whether the goals of the progress tier are all met now.
    bool ProgressTierAccomplished();

    Shared<PersistentAwardProgress> savedProgress;

private:
    AwardStaticData _awardData;
    const AwardTier* _awardActiveTier = nullptr;
    DateTime _previewDateTime;  ///< UTC.
    const AwardTier* _awardProgressTier = nullptr;
    bool _isInPreview = false;
};

}  // namespace zemlin

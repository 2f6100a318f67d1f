/*
 * Walks an award up its tiers and keeps its saved record in step. Activate turns the saved tier
 * types into pointers, and the subclass then measures the progress tier and reports through
 * CheckAndUpdateProgress. A tier that is met passes through GoToState and
 * MoveToNextTierOrFinishIfLast, which starts the next tier or finishes the award. Collecting runs
 * separately, through RewardPayedOut and CalculateNextActiveTier. States are written to the record
 * at once, but tier moves change only the pointers until GetPersistentProgress copies their types
 * into it.
 */
#include "meta/awards/Award.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/stats/StatTools.h"
#include "ui/Navigation.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {
namespace {

constexpr AwardTierType HIGHEST_TIER = AwardTierType::Diamond;

// Next(Diamond) is 5, which names no tier. The loops stop on it by comparing with HIGHEST_TIER,
// and TierOf answers null for it.
AwardTierType Next(AwardTierType tier) {
    return static_cast<AwardTierType>(static_cast<int>(tier) + 1);
}

// A missing tier reads as None, which ranks below the real tiers, so the comparisons of tier types
// need no null check.
AwardTierType TypeOf(const AwardTier* tier) {
    return tier ? tier->tierType : AwardTierType::None;
}

}  // namespace

Award::Award(AwardStaticData data, Shared<PersistentAwardProgress> savedProgress, const Callback<Award&>& stateHandler)
    : savedProgress(std::move(savedProgress)), _awardData(std::move(data)) {
    // The handler is added before Activate can run, so it also hears the changes that activation
    // causes.
    onStateChangedHandler.Add(stateHandler);
    AppRefreshHandler::willRefresh.Add(this, &Award::AppWillRefresh);
}

DateTime Award::lastStateChangeDateTime() const {
    return _isInPreview ? _previewDateTime : savedProgress->lastActiveStateChangeDateTime;
}

bool Award::isNew() const {
    const auto& flags = PlayerSave::awardIsNew();
    const auto found = flags.find(_awardData.id);
    return found == flags.end() || found->second;
}

void Award::SetIsNew(bool value) {
    PlayerSave::awardIsNew()[_awardData.id] = value;
}

AwardTierType Award::activeTierType() const {
    return TypeOf(_awardActiveTier);
}

AwardTierType Award::progressTierType() const {
    return TypeOf(_awardProgressTier);
}

// The answer points into the map in _awardData. Map nodes stay in place, so the tier pointers hold
// for as long as the award does, and comparing two of them compares tiers.
const AwardTier* Award::TierOf(AwardTierType tier) const {
    const auto found = _awardData.missionTiers.find(tier);
    return found == _awardData.missionTiers.end() ? nullptr : &found->second;
}

void Award::Activate() {
    PersistentAwardProgress& saved = *savedProgress;
    // A finished award has nothing left to measure: both pointers go to the highest tier the data
    // has, whatever tier types were saved, and the subclass is not activated.
    if (saved.currentActiveAwardState == AwardState::Finished) {
        const AwardTier* highest = nullptr;
        for (auto tier = HIGHEST_TIER; !highest && tier != AwardTierType::None;
             tier = static_cast<AwardTierType>(static_cast<int>(tier) - 1)) {
            highest = TierOf(tier);
        }
        _awardActiveTier = _awardProgressTier = highest;
        return;
    }

    if (const AwardTier* progress = TierOf(saved.progressTierType);
        saved.progressTierType != AwardTierType::None && progress) {
        _awardProgressTier = progress;
        const AwardTier* active = TierOf(saved.activeTierType);
        // A save can't lack the active tier while it has the progress tier; should one, the player sees the tier
        // being measured rather than nothing.
        _awardActiveTier = saved.activeTierType != AwardTierType::None && active ? active : progress;
        CheckTierValues();
    } else {
        // A fresh start, taken when no progress tier was saved or when the data no longer has the
        // saved one. Both pointers begin at the lowest tier present.
        const AwardTier* lowest = nullptr;
        for (auto tier = AwardTierType::None; !lowest && tier <= HIGHEST_TIER; tier = Next(tier)) {
            lowest = TierOf(tier);
        }
        _awardActiveTier = _awardProgressTier = lowest;
        saved.currentActiveAwardState = AwardState::InProgress;
        saved.currentProgressAwardState = AwardState::InProgress;
        // Must come before the activation below, which checks the goals at once and needs the base
        // values of this tier.
        RecordNewOffsets();
    }

    if (_awardProgressTier && saved.currentProgressAwardState == AwardState::InProgress) {
        ActivateCurrentAwardTier();
    }
}

void Award::SetBackToInProgress() {
    PersistentAwardProgress& saved = *savedProgress;
    // The tier's number is compared with the count of tiers, which works while they run from
    // Bronze without gaps. An award finished at Gold (3) that now has four tiers goes on to
    // Diamond; one at Diamond (4) stays finished. This has to run while the record still holds the
    // tier it was finished at: Activate points a finished award at the new highest tier, and
    // GetPersistentProgress would then save that one.
    if (saved.currentActiveAwardState != AwardState::Finished ||
        static_cast<int>(saved.activeTierType) == static_cast<int>(_awardData.missionTiers.size())) {
        return;
    }
    saved.activeTierType = Next(saved.activeTierType);
    saved.progressTierType = Next(saved.progressTierType);
    saved.currentActiveAwardState = AwardState::InProgress;
    saved.currentProgressAwardState = AwardState::InProgress;
    Activate();
}

void Award::CheckTierValues() {
    // The active tier may lag behind the progress tier but never lead it. A save with Gold active
    // and Silver in progress comes back with both at Silver, and the active state copied from the
    // progress state.
    if (_awardProgressTier && _awardActiveTier && _awardProgressTier->tierType < _awardActiveTier->tierType) {
        _awardActiveTier = _awardProgressTier;
        savedProgress->currentActiveAwardState = savedProgress->currentProgressAwardState;
    }
}

bool Award::ProgressTierAccomplished() {
    if (!_awardProgressTier) {
        return false;
    }
    // A tier without goals counts as accomplished, since all_of is true for an empty list.
    return std::all_of(_awardProgressTier->listGoals.begin(), _awardProgressTier->listGoals.end(),
                       [this](const auto& goal) { return IsGoalAccomplished(*goal); });
}

void Award::CheckAndUpdateProgress() {
    if ((_awardData.useFacebook && AgeRestriction::isRestricted()) ||
        savedProgress->currentProgressAwardState == AwardState::Finished) {
        return;
    }
    if (ProgressTierAccomplished()) {
        GoToState(AwardState::Collectible);
    }
}

void Award::GoToState(AwardState state) {
    PersistentAwardProgress& saved = *savedProgress;
    saved.currentProgressAwardState = state;
    switch (state) {
        case AwardState::Collectible: {
            // Without a Navigation instance only the slide-in is left out; the change of state
            // goes on.
            if (Navigation::IsInstanced()) {
                SlideIn slideIn;
                slideIn.type = SlideInData::SlideInType::Awards;
                slideIn.stringValue = Format(Strings::Get("AWARD_SLIDEIN_LINE2"), Strings::Get(_awardData.title));
                slideIn.awardTierType = progressTierType();
                Navigation::QueueSlideIn(slideIn);
            }
            FlurryLogAwardCollectibleInformation(EnumName(_awardData.id), static_cast<int>(activeTierType()),
                                                 CDateTime::Now());
            // Compared before the progress pointer moves on. If the active tier lags behind, it is
            // already waiting to be collected and keeps its state and time.
            if (_awardActiveTier == _awardProgressTier && saved.currentActiveAwardState == AwardState::InProgress) {
                saved.currentActiveAwardState = AwardState::Collectible;
                _previewDateTime = saved.lastActiveStateChangeDateTime = CDateTime::UtcNow();
            }
            // Deactivation comes first, while the progress pointer still names the completed tier.
            DeactivateCurrentAwardTier();
            MoveToNextTierOrFinishIfLast();
            break;
        }
        case AwardState::Finished:
            onStateChangedHandler.Raise(*this);
            Flurry::LogEventWithAParameter("Award completed", "Award", EnumName(_awardData.id));
            if (saved.currentActiveAwardState == AwardState::InProgress) {
                saved.currentActiveAwardState = AwardState::Collectible;
                saved.lastActiveStateChangeDateTime = CDateTime::UtcNow();
            }
            break;
        case AwardState::InProgress:
            onStateChangedHandler.Raise(*this);
            ActivateCurrentAwardTier();
            break;
        case AwardState::NotSet:
            break;
    }
}

void Award::MoveToNextTierOrFinishIfLast() {
    // Tiers that the data lacks are skipped. With no progress tier the search starts at Bronze.
    for (AwardTierType tier = Next(progressTierType()); tier <= HIGHEST_TIER; tier = Next(tier)) {
        if (const AwardTier* next = TierOf(tier)) {
            _awardProgressTier = next;
            RecordNewOffsets();
            // Activation may find this tier met as well and come back here before returning. Each
            // round moves up at least one tier, so the nesting ends at HIGHEST_TIER.
            GoToState(AwardState::InProgress);
            return;
        }
    }
    GoToState(AwardState::Finished);
}

void Award::RewardPayedOut() {
    // Guards against paying twice: after the last waiting tier is collected the state is no longer
    // Collectible, and a further call does nothing.
    if (savedProgress->currentActiveAwardState != AwardState::Collectible) {
        return;
    }
    PlayerSave::awardHasPayedOut()[_awardData.id] = true;
    CalculateNextActiveTier();
}

void Award::CalculateNextActiveTier() {
    PersistentAwardProgress& saved = *savedProgress;
    // No completed tier is left above the active one, so the award ends here if its measuring has
    // finished too.
    if (activeTierType() >= progressTierType()) {
        if (saved.currentProgressAwardState == AwardState::Finished) {
            saved.lastActiveStateChangeDateTime = CDateTime::UtcNow();
            saved.currentActiveAwardState = AwardState::Finished;
        }
    } else if (const AwardTier* next = TierOf(Next(activeTierType()))) {
        // Moves up one tier per payout. With Bronze active and Gold in progress, the first payout
        // leads to Silver, still collectible; the second leads to Gold, which takes over the
        // progress tier's state and becomes InProgress.
        _awardActiveTier = next;
        if (_awardActiveTier == _awardProgressTier) {
            if (saved.currentProgressAwardState == AwardState::Collectible ||
                saved.currentProgressAwardState == AwardState::Finished) {
                if (saved.currentActiveAwardState != AwardState::Collectible) {
                    _previewDateTime = CDateTime::UtcNow();
                }
                saved.currentActiveAwardState = AwardState::Collectible;
            } else {
                saved.currentActiveAwardState = AwardState::InProgress;
            }
        }
        // Still below the progress tier: another completed tier waits, and the award stays collectible.
    }
    onStateChangedHandler.Raise(*this);
}

bool Award::BelongsToState(AwardState state) const {
    // In preview the award counts as collectible alone, whatever the record says.
    if (_isInPreview) {
        return state == AwardState::Collectible;
    }
    return savedProgress->currentActiveAwardState == state;
}

int Award::GetProgressAsPercentage() {
    const AwardState state = savedProgress->currentActiveAwardState;
    if (state == AwardState::Collectible || state == AwardState::Finished) {
        return 100;
    }
    if (!_awardActiveTier) {
        return 0;
    }
    // Summed in 64 bits because progress is multiplied by 100 before the division, which could
    // overflow an int. Progress of 2 towards a goal of 3 gives 200 / 3, cut to 66; results below 0
    // or above 100 are clamped.
    std::int64_t progress = 0;
    std::int64_t goal = 0;
    for (const auto& each : _awardActiveTier->listGoals) {
        progress += GetProgressForGoal(*each);
        goal += each->goal;
    }
    if (goal <= 0) {
        return 0;
    }
    return static_cast<int>(std::clamp<std::int64_t>(progress * 100 / goal, 0, 100));
}

bool Award::HasCompletedTierExact(AwardTierType tier) const {
    const AwardState state = savedProgress->currentProgressAwardState;
    if (progressTierType() == tier) {
        return state == AwardState::Collectible || state == AwardState::Finished;
    }
    // With Gold in progress, Silver is the highest tier completed, because Next(Silver) is Gold.
    // Once the last tier is met the progress pointer stays on it, which the branch above covers.
    return progressTierType() == Next(tier) && state == AwardState::InProgress;
}

Shared<PersistentAwardProgress> Award::GetPersistentProgress() {
    savedProgress->activeTierType = activeTierType();
    savedProgress->progressTierType = progressTierType();
    return savedProgress;
}

// Names and values are paired by position: tier 2 of an award X sends "Award;Tier" with "X;2", and
// the second event appends ";Time" to the names and the time to the values.
void Award::FlurryLogAwardCollectibleInformation(const std::string& awardId, int tier, DateTime dateTime) {
    const std::string separator(1, SEPERATOR_CHAR);
    const std::string names = "Award" + separator + "Tier";
    const std::string values = awardId + separator + std::to_string(tier);
    Flurry::LogEventWithSeveralParameters("Award tier completed", names, values);
    Flurry::LogEventWithSeveralParameters("Award tier completed time", names + separator + "Time",
                                          values + separator + dateTime.ToString());
}

void Award::CompleteCurrentTierIfDebug() {
    if (!Globals::DEBUG || savedProgress->currentProgressAwardState == AwardState::Finished) {
        return;
    }
    DeactivateCurrentAwardTier();
    MoveToNextTierOrFinishIfLast();
}

void Award::SetAwardTierToAlmostComplete() {
    if (!Globals::DEBUG || !_awardActiveTier) {
        return;
    }
    for (const auto& goal : _awardActiveTier->listGoals) {
        // Only goals tied to a statistic can be set from here; the cast gives null for the others
        // and they are skipped.
        if (const auto* statGoal = dynamic_cast<const AwardStatGoal*>(goal.get())) {
            StatTools::SetValue(statGoal->stat, statGoal->goal - 1);
        }
    }
}

void Award::AppWillRefresh(RefreshType refreshType) {
    // Only a refresh that includes data retires the award: it stops measuring and drops the
    // subscription made in the constructor. Other refreshes leave it running.
    if (AppRefreshHandler::HasFlag(refreshType, RefreshType::Data)) {
        DeactivateCurrentAwardTier();
        AppRefreshHandler::willRefresh.Remove(this, &Award::AppWillRefresh);
    }
}

}  // namespace zemlin

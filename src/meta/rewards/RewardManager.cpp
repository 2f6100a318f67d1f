/*
 * Queues prizes in the save until they are paid. Both ways of adding end in
 * `AddMysteryBoxToUnlock`, which settles the id, drops a record that is already queued, caps
 * tokens and raises the added event. Readers then pick from the pending list: the celebration
 * takes the last one added or all of them, and `PayoutNonMysteryBoxRewards` hands those that are
 * no box to `Navigation`. `RewardPaidOut` has to close a payment, as it takes the record off the
 * list. The list lives in `InventorySave`; apart from its events, this class keeps just a reserved
 * id and a flag, both static.
 */
#include "meta/rewards/RewardManager.h"

#include <algorithm>

#include "foundation/random/TRandom.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {
namespace {

using Origin = CelebrationRewardOrigin;

// clang-format off
constexpr struct { CelebrationRewardOrigin origin; int priority; } PENDING_REWARD_PRIORITY[] = {
    {Origin::NewHighScore,                   0},
    {Origin::CharacterUnlock,                1},
    {Origin::BoardUnlock,                    2},
    {Origin::CharacterEventSuperMysteryBox,  3},
    {Origin::WeeklyChallengeHiddenPrize,     4},
    {Origin::WeeklyChallengeSuperMysteryBox, 5},
    {Origin::WeeklyChallengeMysteryBox,      6},
    {Origin::WeeklyChallengeNormal,          7},
    {Origin::SuperMysteryBox,                8},
    {Origin::MysteryBox,                     9},
    {Origin::MysteryBoxMini,                 10},
    {Origin::TokenMysteryBox,                11},
    {Origin::WeeklyChallengeTokenMysteryBox, 12},
};
// clang-format on

/// Behind every origin of the table, with one place left between.
constexpr int UNLISTED_PRIORITY = std::size(PENDING_REWARD_PRIORITY) + 1;

/// The boxes that a producer can name by origin alone. The name event's super box is rolled by the event itself.
std::optional<MysteryBoxType> BoxRolledForOrigin(CelebrationRewardOrigin origin) {
    // The weekly challenge's boxes roll the same types as the plain ones. No value means two
    // things to the callers: `AddRewardToUnlock` adds nothing, while
    // `ConvertRewardOriginToBoxType` logs an error and falls back.
    switch (origin) {
        case Origin::MysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
            return MysteryBoxType::Normal;
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
            return MysteryBoxType::Super;
        case Origin::MysteryBoxMini:
            return MysteryBoxType::Mini;
        case Origin::TokenMysteryBox:
        case Origin::WeeklyChallengeTokenMysteryBox:
            return MysteryBoxType::Token;
        default:
            return std::nullopt;
    }
}

}  // namespace

int RewardManager::rewardsToUnlockCount() {
    return static_cast<int>(InventorySave::pendingRewards().size());
}

std::int64_t RewardManager::GenerateRewardUid() {
    return ZemlinRandom::DateTimeTicksRandomOffset();
}

void RewardManager::AddRewardToUnlock(Shared<CelebrationReward> reward) {
    // The record must not be null, as its fields are read at once. Without an origin it would have
    // no proper place in the ordered list.
    if (reward->CelebrationRewardOrigin == Origin::Notset || reward->rewardType == CelebrationRewardType::_notset) {
        return;
    }
    AddMysteryBoxToUnlock(std::move(reward));
}

void RewardManager::AddRewardToUnlock(CelebrationRewardOrigin origin, ObtainableItemSource quexAnalyticsSource,
                                      const std::string& tarvoAnalyticsSourceId,
                                      const std::optional<std::string>& quexAnalyticsSourceMeta) {
    const std::optional<MysteryBoxType> box = BoxRolledForOrigin(origin);
    if (!box) {
        return;
    }
    Shared<CelebrationReward> reward = MysteryBox::Roll(*box);
    // A roll may give nothing; the queue then stays as it was and no event is raised.
    if (!reward) {
        return;
    }
    // Filled in before the hand-over, because the next call orders the record by its origin and
    // passes this same record to the event's listeners.
    reward->tarvoAnalyticsSourceId = tarvoAnalyticsSourceId;
    reward->quexAnalyticsSourceMetaOrNull = quexAnalyticsSourceMeta;
    reward->CelebrationRewardOrigin = origin;
    reward->quexAnalyticsSource = quexAnalyticsSource;
    reward->quexAnalyticsSourceId = -1;
    AddMysteryBoxToUnlock(std::move(reward));
}

void RewardManager::AddMysteryBoxToUnlock(Shared<CelebrationReward> reward) {
    const auto& pending = InventorySave::pendingRewards();
    // Looked up before the id is touched: once the record had a fresh id, a duplicate could no
    // longer be recognised.
    const bool exists = std::ranges::any_of(pending, [&](const auto& queued) { return queued->Uid == reward->Uid; });
    // A record that is not queued gets a new id even if it brought one. Uid 500 is replaced when
    // no pending reward has it; when one does, the id stays and the record is dropped below.
    if (reward->Uid < 1 || !exists) {
        // A reserved id serves one reward and is then cleared, so the next one gets a generated id
        // again.
        if (_nextRewardUid != NO_REWARD_UID) {
            reward->Uid = _nextRewardUid;
            _nextRewardUid = NO_REWARD_UID;
        } else {
            reward->Uid = GenerateRewardUid();
        }
    }
    if (exists) {
        return;
    }
    // With 10 tokens in the record and 4 still useful to the character, 4 are queued. The cut
    // comes before saving, so that the pending record already holds the amount to be paid.
    if (reward->rewardType == CelebrationRewardType::token) {
        reward->amount = std::min(reward->amount, CharacterManager::AmountOfUsefulTokens(reward->characterId));
    }
    InventorySave::AddPendingReward(reward, GetPendingRewardPriority);
    OnMysteryBoxAddedForUnlock.Raise(reward);
}

std::vector<Shared<CelebrationReward>> RewardManager::GetRewardsToUnlockForCelebration() {
    if (canShowMultipleQueuedCelebrations) {
        return InventorySave::pendingRewards();
    }
    // The record added last may be remembered after the list has emptied, so the count is checked
    // too; otherwise a reward already paid could be revealed again.
    if (Shared<CelebrationReward> last = InventorySave::lastAddedReward(); last && rewardsToUnlockCount() > 0) {
        return {last};
    }
    return {};
}

void RewardManager::RewardPaidOut(Shared<CelebrationReward> celebrationReward) {
    // The payer has paid already; this only takes the reward off the list, so that it is never paid twice.
    InventorySave::RemovePendingReward(*celebrationReward);
    OnRewardPaidOut.Raise(celebrationReward);
}

std::vector<Shared<CelebrationReward>> RewardManager::GetWeeklyHuntRewardsToUnlock() {
    std::vector<Shared<CelebrationReward>> plainPrizes;
    // Picks by origin and keeps the pending order. The records stay queued until `RewardPaidOut`
    // is called for them.
    for (const Shared<CelebrationReward>& reward : InventorySave::pendingRewards()) {
        if (reward->CelebrationRewardOrigin == Origin::WeeklyChallengeNormal) {
            plainPrizes.push_back(reward);
        }
    }
    return plainPrizes;
}

void RewardManager::PayoutNonMysteryBoxRewards() {
    // A copy, since each payment takes its reward off the pending list.
    std::vector<Shared<CelebrationReward>> plain;
    for (const Shared<CelebrationReward>& reward : InventorySave::pendingRewards()) {
        if (!IsRewardMysteryBox(*reward)) {
            plain.push_back(reward);
        }
    }
    // With no `Navigation` there is nobody to pay, so the rewards simply stay pending for a later
    // call.
    if (!Navigation::IsInstanced()) {
        return;
    }
    for (const Shared<CelebrationReward>& reward : plain) {
        Navigation::PayoutCelebrationReward(reward);
    }
}

bool RewardManager::IsRewardMysteryBox(const CelebrationReward& reward) {
    // Decides what `PayoutNonMysteryBoxRewards` leaves for the celebration. An origin missing here
    // is paid without a reveal, as `MysteryBoxMini` is, so a new box origin usually needs a case.
    switch (reward.CelebrationRewardOrigin) {
        case Origin::MysteryBox:
        case Origin::SuperMysteryBox:
        case Origin::WeeklyChallengeMysteryBox:
        case Origin::WeeklyChallengeSuperMysteryBox:
        case Origin::CharacterEventSuperMysteryBox:
        case Origin::TokenMysteryBox:
        case Origin::WeeklyChallengeTokenMysteryBox:
            return true;
        default:
            return false;
    }
}

MysteryBoxType RewardManager::ConvertRewardOriginToBoxType(CelebrationRewardOrigin origin) {
    // Handled first, because `BoxRolledForOrigin` leaves this origin out on purpose and the lookup
    // below would end in the error.
    if (origin == Origin::CharacterEventSuperMysteryBox) {
        return MysteryBoxType::Super;
    }
    if (const std::optional<MysteryBoxType> box = BoxRolledForOrigin(origin)) {
        return *box;
    }
    QuexDebug::LogErrorFormat("Unhandled reward origin {0} received when converting to box type.", origin);
    return MysteryBoxType::Normal;
}

int RewardManager::GetPendingRewardPriority(CelebrationRewardOrigin origin) {
    // The first match wins. The table has 13 rows with priorities 0 to 12, so an origin that is
    // not in it gets 14 and sorts behind them all.
    for (const auto& [listed, priority] : PENDING_REWARD_PRIORITY) {
        if (listed == origin) {
            return priority;
        }
    }
    return UNLISTED_PRIORITY;
}

}  // namespace zemlin

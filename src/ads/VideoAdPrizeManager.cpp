/*
 * Chooses the prize for the next free video and pays it. GetVideoAdPrize answers with the daily
 * keys while they are due, and otherwise with the prize at the saved index of the introduction or
 * random pool. GiveReward asks it again, records the keys' date or moves the index on, and then
 * pays. The indices and the seed live in AdsSave; the pools, the pool state and the current prize
 * are copies in memory that must be brought back in line when the save changes.
 */
#include "ads/VideoAdPrizeManager.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"

namespace zemlin {

namespace {

// Held by pointer so that DebugReload can replace the manager. That destroys the old one, so no
// reference from instance() may be kept across a reload.
struct Holder {
    std::unique_ptr<VideoAdPrizeManager> manager;
};

constinit FirstUse<Holder> holder;

// One switch gates all the debug values here; with it off, none of them has an effect.
bool DebugOverrides() {
    return Globals::DEBUG_ENABLE_GET_2_KEYS;
}

bool SameDate(DateTime a, DateTime b) {
    return a.Midnight() == b.Midnight();
}

}  // namespace

VideoAdPrizeManager& VideoAdPrizeManager::instance() {
    if (!holder->manager) {
        holder->manager = std::make_unique<VideoAdPrizeManager>();
    }
    return *holder->manager;
}

void VideoAdPrizeManager::DebugReload() {
    holder->manager = std::make_unique<VideoAdPrizeManager>();
}

VideoAdPrizeManager::VideoAdPrizeManager() {
    if (DebugOverrides()) {
        // A negative debug index leaves the saved one alone.
        if (Globals::DEBUG_INTRO_VIDEO_AD_PRIZE_INDEX >= 0) {
            AdsSave::SetCurrentIntroVideoAdPrizeIndex(Globals::DEBUG_INTRO_VIDEO_AD_PRIZE_INDEX);
        }
        if (Globals::DEBUG_RANDOM_VIDEO_AD_PRIZE_INDEX >= 0) {
            AdsSave::SetCurrentRandomVideoAdPrizeIndex(Globals::DEBUG_RANDOM_VIDEO_AD_PRIZE_INDEX);
        }
    }
    // Must come before RecomputePoolState, which compares the saved index with this pool's size.
    _introPrizePool = _videoAdPrizePools.introPrizePool;
    RecomputePoolState();
    if (_prizePoolState == PrizePoolState::Random) {
        // The saved seed rebuilds the same order, so the saved index still points at the same
        // prize.
        _randomPrizePool = _videoAdPrizePools.GetShuffledCloneOfRandomPrizePool(AdsSave::currentVideoAdPrizeSeed());
    } else {
        // No random round is under way during the introduction, so a fresh one is prepared.
        // GoToNextPrize relies on it being there when the introduction ends.
        ResetRandomPool();
    }
}

Shared<VideoAdPrize> VideoAdPrizeManager::GetVideoAdPrize() {
    if (DebugOverrides() && Globals::DEBUG_VIDEO_AD_PRIZE_TYPE != VideoAdPrizeType::NotSet) {
        // Made anew at each call and not kept as the current prize.
        return MakeShared<VideoAdPrize>(Globals::DEBUG_VIDEO_AD_PRIZE_TYPE, 1);
    }
    if (IsVideoForKeysAvailable()) {
        _currentVideoAdPrize =
            MakeShared<VideoAdPrize>(VideoAdPrizeType::DailyVideoPrize, GetAmountOfKeysRewardedForVideo());
        return *_currentVideoAdPrize;
    }
    const bool rewarded = _currentVideoAdPrize && (*_currentVideoAdPrize)->hasBeenRewarded;
    // The kept prize is looked up again once it was paid or the saved index moved, for instance
    // when a cloud save replaced the local one.
    if (SavedIndex(_prizePoolState) != _currentVideoAdPrizeIndex || rewarded || !_currentVideoAdPrize) {
        RepairSavedIndices();
        _currentVideoAdPrizeIndex = SavedIndex(_prizePoolState);
        // Chosen only after the repair, which may change the pool state and which brings the index
        // back into range; at() throws for a place outside the list.
        const auto& pool = _prizePoolState == PrizePoolState::Intro ? _introPrizePool : _randomPrizePool;
        _currentVideoAdPrize = pool.at(_currentVideoAdPrizeIndex);
    }
    return *_currentVideoAdPrize;
}

void VideoAdPrizeManager::GiveReward(UnlockItemSource rewardSource) {
    // Held here because GoToNextPrize may replace the random pool that the prize came from.
    const Shared<VideoAdPrize> prize = GetVideoAdPrize();
    if (prize->prizeType == VideoAdPrizeType::DailyVideoPrize) {
        // Marks today's keys as used without moving the index, so the pool's prize waits its turn.
        UserSave::SetLastTimeAVideoForKeysWasSeen(UserSave::lastKnownServerTime());
    } else if (prize->prizeType != VideoAdPrizeType::NotSet) {
        GoToNextPrize();
    }
    // Daily keys count as well: showing them sets the count to 0, and watching their video makes
    // it 1.
    AdsSave::SetVideosWatchedSinceDailyKeys(AdsSave::videosWatchedSinceDailyKeys() + 1);
    prize->GiveReward(rewardSource);
}

bool VideoAdPrizeManager::IsVideoForKeysAvailable() const {
    return AbleToWatchAVideoForKeysToday() && GetAmountOfKeysRewardedForVideo() > 0;
}

bool VideoAdPrizeManager::AbleToWatchAVideoForKeysToday() const {
    // Any other date will do, even an earlier one; the test is for difference, not order.
    return !SameDate(UserSave::lastKnownServerTime(), UserSave::lastTimeAVideoForKeysWasSeen());
}

int VideoAdPrizeManager::GetAmountOfKeysRewardedForVideo() const {
    return Info::OnlineSettings::instance().GetValue(ONLINE_SETTING_KEYS_REWARDED_FOR_VIDEO,
                                                     DEFAULT_NUMBER_OF_KEYS_TO_REWARD_FOR_VIDEO_AD);
}

DateTime VideoAdPrizeManager::GetLastTimeAVideoForKeysWasSeen() const {
    return UserSave::lastTimeAVideoForKeysWasSeen();
}

int VideoAdPrizeManager::SavedIndex(PrizePoolState state) {
    return state == PrizePoolState::Intro ? AdsSave::currentIntroVideoAdPrizeIndex()
                                          : AdsSave::currentRandomVideoAdPrizeIndex();
}

int VideoAdPrizeManager::NewSeed() {
    if (DebugOverrides() && Globals::DEBUG_RANDOM_VIDEO_AD_PRIZE_SEED >= 0) {
        return Globals::DEBUG_RANDOM_VIDEO_AD_PRIZE_SEED;
    }
    // Keeps the low 32 bits of the clock, which may come out negative, while a seed is never below
    // 0: -5 becomes 5.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(CDateTime::UtcNow().Ticks()));
    // The smallest integer has no positive twin; it becomes the largest rather than stay negative.
    return low == INT32_MIN ? INT32_MAX : std::abs(low);
}

void VideoAdPrizeManager::RecomputePoolState() {
    // With twenty introduction prizes, index 19 is the last one and 20 means Random.
    _prizePoolState = AdsSave::currentIntroVideoAdPrizeIndex() < std::ssize(_introPrizePool) ? PrizePoolState::Intro
                                                                                             : PrizePoolState::Random;
}

// A cloud copy could bring any number: one outside its list starts that list over, and stays so in the save.
void VideoAdPrizeManager::RepairSavedIndices() {
    // An index that is too large needs no repair, as it simply means that the introduction is
    // over.
    if (AdsSave::currentIntroVideoAdPrizeIndex() < 0) {
        AdsSave::SetCurrentIntroVideoAdPrizeIndex(0);
    }
    RecomputePoolState();
    const int random = AdsSave::currentRandomVideoAdPrizeIndex();
    if (_prizePoolState == PrizePoolState::Random && (random < 0 || random >= std::ssize(_randomPrizePool))) {
        ResetRandomPool();
    }
}

// The new seed is saved before the shuffle and the pool is built from the saved value, so a
// restart gets the same order.
void VideoAdPrizeManager::ResetRandomPool() {
    AdsSave::SetCurrentRandomVideoAdPrizeIndex(0);
    AdsSave::SetCurrentVideoAdPrizeSeed(NewSeed());
    _randomPrizePool = _videoAdPrizePools.GetShuffledCloneOfRandomPrizePool(AdsSave::currentVideoAdPrizeSeed());
}

void VideoAdPrizeManager::GoToNextPrize() {
    if (_prizePoolState == PrizePoolState::Random) {
        AdsSave::SetCurrentRandomVideoAdPrizeIndex(AdsSave::currentRandomVideoAdPrizeIndex() + 1);
        // After the last random prize, index 19 of twenty, the step to 20 starts a new round at 0
        // with a new seed.
        if (AdsSave::currentRandomVideoAdPrizeIndex() >= std::ssize(_randomPrizePool)) {
            ResetRandomPool();
        }
    } else {
        AdsSave::SetCurrentIntroVideoAdPrizeIndex(AdsSave::currentIntroVideoAdPrizeIndex() + 1);
    }
    // The step from 19 to 20 in the introduction turns the state to Random here, so the next prize
    // comes from the random pool.
    RecomputePoolState();
}

}  // namespace zemlin

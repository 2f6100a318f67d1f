#pragma once

#include <vector>

#include "ads/prizes/VideoAdPrize.h"
#include "ads/prizes/VideoAdPrizePools.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Which prize the next free video of the front screen or the free-stuff screen pays, and paying it.
///
/// On a server date on which no daily keys were paid yet the prize is those keys. Otherwise it is the next of the
/// twenty introduction prizes, and once they are used up the next of twenty random ones, shuffled anew each time
/// round. The place in that sequence lives in the cloud save, so it follows the player to another phone; the shuffle
/// is a function of the saved seed, so a restart keeps the order.
class VideoAdPrizeManager {
public:
    static constexpr char ONLINE_SETTING_KEYS_REWARDED_FOR_VIDEO[] = "keys_rewarded_for_video_ad";
    static constexpr int DEFAULT_NUMBER_OF_KEYS_TO_REWARD_FOR_VIDEO_AD = 3;

    static VideoAdPrizeManager& instance();
    /// A new manager in place of the old one, which reads its place from the save again.
    static void DebugReload();

    VideoAdPrizeManager();

    /// The prize that the next video pays. The daily keys are a new prize at every call.
    Shared<VideoAdPrize> GetVideoAdPrize();
    /// Pays what `GetVideoAdPrize` answers now, which may differ from what the button showed if the date moved on
    /// during the video, and moves the sequence on.
    void GiveReward(UnlockItemSource rewardSource);

    bool IsVideoForKeysAvailable() const;
    /// Measured on the last server time that the game received, not the phone's clock.
    bool AbleToWatchAVideoForKeysToday() const;
    /// 0 or less turns the daily keys off.
    int GetAmountOfKeysRewardedForVideo() const;
    /// In UTC; the smallest date if never.
    DateTime GetLastTimeAVideoForKeysWasSeen() const;

    PrizePoolState prizePoolState() const { return _prizePoolState; }

private:
    static int SavedIndex(PrizePoolState state);
    static int NewSeed();

    void RecomputePoolState();
    void RepairSavedIndices();
    void ResetRandomPool();
    void GoToNextPrize();

    VideoAdPrizePools _videoAdPrizePools;
    std::vector<Shared<VideoAdPrize>> _introPrizePool;
    std::vector<Shared<VideoAdPrize>> _randomPrizePool;
    std::optional<Shared<VideoAdPrize>> _currentVideoAdPrize;
    int _currentVideoAdPrizeIndex = -1;
    PrizePoolState _prizePoolState = PrizePoolState::Intro;
};

}  // namespace zemlin

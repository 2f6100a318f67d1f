#pragma once

// The rules and the per-run state of the offer to continue a run after a crash, for keys or for a video. The death
// state asks whether to offer it at all; the save-me popups read the price, the video option and the time to answer,
// and report the player's choice here. Each run starts at a price of one key, which doubles after key revives; video
// revives per run are capped. Nothing of this is saved. Main thread only.

#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class SaveMeManager {
public:
    ENGINE_NESTED_ENUM(ClickAction, WatchAd = 0, SpendKeys = 1);

    /// Completed runs before any revive is offered.
    static constexpr int NUMBER_OF_RUNS_BEFORE_SAVE_ME_VIDEO_FUNCTIONALITY = 1;
    /// Completed runs before the key option is offered too.
    static constexpr int NUMBER_OF_RUNS_BEFORE_SAVE_ME_KEYS_FUNCTIONALITY = 5;
    static constexpr const char* ONLINESETTINGS_ALWAYS_ON_AD_BUTTON_SAVE_ME = "ad_button_save_me_always_on";
    static constexpr const char* ONLINESETTINGS_MAX_TIMES_TO_REVIVE_WITH_ADS_IN_A_RUN =
        "max_times_to_revive_with_ads_in_a_run";
    static constexpr bool ONLINESETTINGS_ALWAYS_ON_AD_BUTTON_DEFAULT_VALUE = true;
    static constexpr int ONLINESETTINGS_MAX_TIMES_TO_REVIVE_WITH_ADS_IN_A_RUN_DEFAULT_VALUE = 2;

    /// The key price of the next revive.
    static inline constinit int _numberOfKeysNeededToRevive = 1;

    /// A key revive waits while the player is offered the keys that are missing.
    static inline constinit bool isPurchaseMadeFromIngame = false;
    /// Set and cleared with the flag above; the run's speed clock holds meanwhile.
    static inline constinit bool isPurchaseRunningIngame = false;

    static bool videoIsPlaying() { return _videoIsPlaying; }
    static void SetVideoIsPlaying(bool value) { _videoIsPlaying = value; }
    static int saveMePopupCountInCurrentRun() { return _saveMePopupCountInCurrentRun; }
    static int reviveCountInCurrentRun() { return _reviveCountInCurrentRun; }
    /// The current revive comes from a video.
    static bool revivedWithAds() { return _revivedWithAds; }
    static void SetRevivedWithAds(bool value) { _revivedWithAds = value; }
    /// The video failed to show, and the player is revived all the same.
    static bool adsFailed() { return _adsFailed; }
    static void SetAdsFailed(bool value) { _adsFailed = value; }
    /// Whether a video revive was available when the offer opened.
    static bool adsNotAvailable() { return _adsNotAvailable; }
    static void SetAdsNotAvailable(bool value) { _adsNotAvailable = value; }

    /// Seconds that the offer waits for an answer.
    static float GetTimeOutAnimationDuration();
    static bool isRevivalVideoCached();
    /// The video option may be offered before a video has loaded.
    static bool buttonAlwaysOnEnabled();

    static int GetNumberOfKeysToSaveMe() { return _numberOfKeysNeededToRevive; }
    /// Raises the price after a revive, as the revive A/B test allows.
    static void IncrementNumberOfUsedKeys(ClickAction source);
    static void IncrementSaveMePopupCountInCurrentRun();
    static void IncrementRevivalCountInCurrentRun();

    static bool IsReviveWithAdsAvailable();
    static bool HasNotReachedMaxNumberOfTimesToReviveWithAdsInCurrentRun();
    /// The runs after the first completed one, in which a revive is offered by video only.
    static bool IsOnlyIntroductionVideosAllowed();
    /// Whether the death may offer a revive at all: never before the first completed run.
    static bool CanQueueSaveMePopup();

    /// At the start of a run, and when the menu is shown after one.
    static void ResetSaveMeForNewRun();
    static void PostSaveMeClickEvent(ClickAction action);
    static void RevivePlayer();
    /// Takes the price of a revive from keys that the player has, tells the missions, and revives the runner. The
    /// next revive costs more, as the revive A/B test allows.
    static void SpendKeysToRevive(int price);
    /// After a revival video, watched or failed to show.
    static void OnFinishedWatchingVideo(const std::string& sourcePopup);
    /// Ends a key revive that waited for keys the player did not buy.
    static void SkipReviveIfPurchaseFailed();

private:
    static void SubscribeOnce();
    static void OnMenuScreenShown();

    static inline constinit int _timesRevivedWithAds = 0;
    static inline constinit bool _hasReviveWithAdsBeenAvailableInCurrentRun = false;
    static inline constinit int _amountOfKeysUsedThisRun = 0;
    static inline constinit bool _videoIsPlaying = false;
    static inline constinit int _saveMePopupCountInCurrentRun = 0;
    static inline constinit int _reviveCountInCurrentRun = 0;
    static inline constinit bool _revivedWithAds = false;
    static inline constinit bool _adsFailed = false;
    static inline constinit bool _adsNotAvailable = false;
    static inline constinit bool _isSubscribed = false;
};

}  // namespace zemlin

/*
 * Runs the revive offer: whether it may open, what it costs, how the chosen revive is carried out
 * and what analytics hears of it. Key revives go from SpendKeysToRevive straight to RevivePlayer;
 * video revives go through OnFinishedWatchingVideo and reach it after a countdown. All state is
 * static, and the per-run counters last until ResetSaveMeForNewRun, which the menu handler calls
 * after reporting them. A click has to be posted before the price is raised, because the event
 * records the current price.
 */
#include "meta/events/SaveMeManager.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/ABTestManager.h"
#include "data/settings/OnlineSettings.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/revive/InfiniteReviveManager.h"
#include "powerups/revive/Revive.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/CountdownPopupManager.h"
#include "ui/Navigation.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {
namespace {

constexpr float REVIVE_COUNTDOWN_SECONDS = 5;

}  // namespace

// The flag keeps the menu handler from being added twice, which would report one end of run twice,
// the second time with counters already reset.
void SaveMeManager::SubscribeOnce() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    Game::OnMenuScreenShown.Add(&SaveMeManager::OnMenuScreenShown);
}

float SaveMeManager::GetTimeOutAnimationDuration() {
    SubscribeOnce();
    return static_cast<float>(ABTestManager::GetPayloadInt(ABTestData::ABTEST_SLOWER_REVIVE_TIMER));
}

bool SaveMeManager::isRevivalVideoCached() {
    SubscribeOnce();
    return AdSystemManager::IsCached(AdLocations::REVIVAL_VIDEOS);
}

bool SaveMeManager::buttonAlwaysOnEnabled() {
    SubscribeOnce();
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ALWAYS_ON_AD_BUTTON_SAVE_ME,
                                                     ONLINESETTINGS_ALWAYS_ON_AD_BUTTON_DEFAULT_VALUE);
}

void SaveMeManager::IncrementNumberOfUsedKeys(ClickAction source) {
    SubscribeOnce();
    bool raise = true;
    switch (source) {
        case ClickAction::WatchAd:
            raise = InfiniteReviveManager::NeedsKeyIncreaseWhenUsingVideos();
            break;
        case ClickAction::SpendKeys:
            raise = InfiniteReviveManager::NeedsKeyIncreaseWhenUsingKeys();
            break;
    }
    if (raise) {
        // Two raises take the starting price of 1 to 2 and then 4. A price below 1 becomes 1,
        // since doubling zero would never raise it.
        _numberOfKeysNeededToRevive = _numberOfKeysNeededToRevive < 1 ? 1 : _numberOfKeysNeededToRevive * 2;
    }
}

void SaveMeManager::IncrementSaveMePopupCountInCurrentRun() {
    SubscribeOnce();
    ++_saveMePopupCountInCurrentRun;
}

void SaveMeManager::IncrementRevivalCountInCurrentRun() {
    SubscribeOnce();
    ++_reviveCountInCurrentRun;
}

// Asking has a side effect: a yes sets a flag that lasts until the next reset, and the end-of-run
// report then gives the number of video revives instead of "Video not available".
bool SaveMeManager::IsReviveWithAdsAvailable() {
    SubscribeOnce();
    if (!buttonAlwaysOnEnabled() && !isRevivalVideoCached()) {
        return false;
    }
    if (!HasNotReachedMaxNumberOfTimesToReviveWithAdsInCurrentRun()) {
        return false;
    }
    _hasReviveWithAdsBeenAvailableInCurrentRun = true;
    return true;
}

bool SaveMeManager::HasNotReachedMaxNumberOfTimesToReviveWithAdsInCurrentRun() {
    SubscribeOnce();
    // The built-in cap of 2 goes to InfiniteReviveManager, and its answer becomes the fallback for
    // the online setting where that may override it. With a limit of 2, counts 0 and 1 pass and 2
    // is refused.
    int limit = InfiniteReviveManager::GetMaxNumberOfRevives(
        ONLINESETTINGS_MAX_TIMES_TO_REVIVE_WITH_ADS_IN_A_RUN_DEFAULT_VALUE);
    if (InfiniteReviveManager::CanBeOverriddenByOnlineSettings()) {
        limit = Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_MAX_TIMES_TO_REVIVE_WITH_ADS_IN_A_RUN, limit);
    }
    return _timesRevivedWithAds < limit;
}

bool SaveMeManager::IsOnlyIntroductionVideosAllowed() {
    SubscribeOnce();
    const int completedRuns = PlayerSave::completedRunCount();
    // With the thresholds 1 and 5 this holds for 1 to 4 completed runs.
    return completedRuns >= NUMBER_OF_RUNS_BEFORE_SAVE_ME_VIDEO_FUNCTIONALITY &&
           completedRuns < NUMBER_OF_RUNS_BEFORE_SAVE_ME_KEYS_FUNCTIONALITY;
}

bool SaveMeManager::CanQueueSaveMePopup() {
    SubscribeOnce();
    if (PlayerSave::completedRunCount() < NUMBER_OF_RUNS_BEFORE_SAVE_ME_VIDEO_FUNCTIONALITY) {
        return false;
    }
    if (IsOnlyIntroductionVideosAllowed()) {
        return IsReviveWithAdsAvailable();
    }
    // From 5 completed runs on, the offer may open even without a video, as keys can pay for it.
    return true;
}

void SaveMeManager::ResetSaveMeForNewRun() {
    SubscribeOnce();
    _numberOfKeysNeededToRevive = 1;
    _hasReviveWithAdsBeenAvailableInCurrentRun = false;
    _saveMePopupCountInCurrentRun = 0;
    _reviveCountInCurrentRun = 0;
    _timesRevivedWithAds = 0;
    _amountOfKeysUsedThisRun = 0;
}

void SaveMeManager::PostSaveMeClickEvent(ClickAction action) {
    SubscribeOnce();
    const int price = _numberOfKeysNeededToRevive;
    std::string label;
    switch (action) {
        case ClickAction::WatchAd:
            label = "Video";
            break;
        case ClickAction::SpendKeys:
            // A revive for 1 key followed by one for 2 makes 3 in the end-of-run report.
            _amountOfKeysUsedThisRun += price;
            label = IsReviveWithAdsAvailable() ? "KeysVideo" : "KeysNoVideo";
            break;
    }
    Flurry::LogEventWithAParameter(Flurry::EVENT_SAVE_ME_CLICKED, "Action;" + label,
                                   label + ";" + std::to_string(price));
}

void SaveMeManager::SpendKeysToRevive(int price) {
    InventorySave::DecreaseKeys(price, "Revive", "N/A");
    // Should the balance fall below zero, the shortfall is added back: -1 gains one key and ends
    // at 0.
    if (InventorySave::keys() < 0) {
        InventorySave::IncreaseKeys(-InventorySave::keys(), "Revive");
    }
    // The parameter is a copy, so the mission below still counts the keys spent, not the raised
    // price.
    IncrementNumberOfUsedKeys(ClickAction::SpendKeys);
    isPurchaseMadeFromIngame = false;
    isPurchaseRunningIngame = false;
    MissionsManager::Instance().PlayerDidThis(MissionTarget::SpendKeys, price, -1);
    RevivePlayer();
}

void SaveMeManager::RevivePlayer() {
    SubscribeOnce();
    IncrementRevivalCountInCurrentRun();
    const Ref<IngameScreen> ingame = IngameScreen::instance();
    if (Navigation::IsIngameScreenOnTop() && ingame) {
        ingame->SetPauseButtonVisibility(true);
    } else {
        QuexDebug::LogError("IngameScreen == NULL");
    }
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendRevive(_revivedWithAds, _adsNotAvailable, _adsFailed);
    }
}

void SaveMeManager::OnFinishedWatchingVideo(const std::string& sourcePopup) {
    SubscribeOnce();
    _videoIsPlaying = false;
    // Has to be set before the countdown ends, because RevivePlayer passes it to SendRevive.
    _revivedWithAds = true;
    ++_timesRevivedWithAds;
    Flurry::LogEvent(Flurry::EVENT_RESUMED_AFTER_REVIVE_WITH_VIDEO);
    CountdownPopupManager::instance().StartCountdown(REVIVE_COUNTDOWN_SECONDS, &SaveMeManager::RevivePlayer);
    Navigation::CloseActivePopups(sourcePopup);
    IncrementNumberOfUsedKeys(ClickAction::WatchAd);
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    SubscribeOnce();
    if (!Navigation::IsIngameScreenOnTop() || !isPurchaseMadeFromIngame) {
        return;
    }
    // Cleared before the skip is sent, so a repeated call returns early and doesn't skip twice.
    isPurchaseMadeFromIngame = false;
    isPurchaseRunningIngame = false;
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendSkipRevive();
    }
}

void SaveMeManager::OnMenuScreenShown() {
    const std::string videoRevives =
        _hasReviveWithAdsBeenAvailableInCurrentRun ? std::to_string(_timesRevivedWithAds) : "Video not available";
    Flurry::LogEventWithSeveralParameters(
        Flurry::EVENT_END_OF_RUN, "Number of revives;Used video;Keys Spent",
        std::to_string(_reviveCountInCurrentRun) + ";" + videoRevives + ";" + std::to_string(_amountOfKeysUsedThisRun));
    // Has to follow the report, which reads the counters that this clears.
    ResetSaveMeForNewRun();
}

}  // namespace zemlin

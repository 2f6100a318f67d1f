/*
 * Gives typed access to the advertising fields of the active save game. Getters and setters come
 * in pairs and keep nothing themselves: each call asks DataManager for the record again. The time
 * of the first interstitial and the last shown providers and cache slots go to the local record,
 * the other fields to the cloud record. Numbers and times come back as copies, while the two maps
 * come back as references into the record.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// Advertising, video prizes and their cooldowns.
class AdsSave : DataManager {
public:
    static bool behavioralAdsAllowed() { return cloud().behavioralAdsAllowed; }
    static void SetBehavioralAdsAllowed(bool value) { cloud().behavioralAdsAllowed = value; }

    static DateTime scheduledFirstInterstitialShowTime() { return local().scheduledFirstInterstitialShowTime; }
    static void SetScheduledFirstInterstitialShowTime(DateTime value) {
        local().scheduledFirstInterstitialShowTime = value;
    }

    // An edit through the returned reference changes the record directly, without the setter.
    static OrderedMap<std::string, std::string>& lastShowedProviders() { return local().lastShowedProviders; }
    static void SetLastShowedProviders(OrderedMap<std::string, std::string> value) {
        local().lastShowedProviders = std::move(value);
    }

    static OrderedMap<AdType, std::string>& lastShowedCacheSlots() { return local().lastShowedCacheSlotIDs; }
    static void SetLastShowedCacheSlots(OrderedMap<AdType, std::string> value) {
        local().lastShowedCacheSlotIDs = std::move(value);
    }

    // The handle is shared with the record: changing the object behind it changes the save data,
    // but swapping in another object takes the setter.
    static Shared<InterstitialStats> interstitialStats() { return cloud().interstitialStats; }
    static void SetInterstitialStats(Shared<InterstitialStats> value) { cloud().interstitialStats = std::move(value); }

    static int currentIntroVideoAdPrizeIndex() { return cloud().currentIntroVideoAdPrizeIndex; }
    static void SetCurrentIntroVideoAdPrizeIndex(int value) { cloud().currentIntroVideoAdPrizeIndex = value; }

    static int currentRandomVideoAdPrizeIndex() { return cloud().currentRandomVideoAdPrizeIndex; }
    static void SetCurrentRandomVideoAdPrizeIndex(int value) { cloud().currentRandomVideoAdPrizeIndex = value; }

    static int currentVideoAdPrizeSeed() { return cloud().currentVideoAdPrizeSeed; }
    static void SetCurrentVideoAdPrizeSeed(int value) { cloud().currentVideoAdPrizeSeed = value; }

    static int videosWatchedSinceDailyKeys() { return cloud().videosWatchedSinceDailyKeys; }
    static void SetVideosWatchedSinceDailyKeys(int value) { cloud().videosWatchedSinceDailyKeys = value; }

    static Shared<Cooldowns> cooldowns() { return cloud().cooldowns; }
    static void SetCooldowns(Shared<Cooldowns> value) { cloud().cooldowns = std::move(value); }
};

}  // namespace zemlin

/*
 * Holds the state tied to one device: ad history, analytics details, server time, cloud save
 * settings and tournament data. Most defaults stand beside the fields, and the constructor
 * supplies the current time and the two shared records. The store deal is held by value, so its
 * full definition is included, while the tournament types are only declared.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/AdType.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"
#include "save/records/StoreEventFillerDealSaveData.h"

namespace zemlin {

struct PlayerIdsData;
struct RanksData;

/// The record that stays on this device. Its fields are stored under these names and in this order.
struct LocalData {
    static void Describe(TypeBuilder<LocalData>& type);

    LocalData();

    bool hasMigratedPlayerInfo = false;
    int migratedPlayerPrefsVersion = 0;
    DateTime scheduledFirstInterstitialShowTime;
    OrderedMap<std::string, std::string> lastShowedProviders;
    OrderedMap<AdType, std::string> lastShowedCacheSlotIDs;
    int missionsVersion = 0;
    int quexAnalyticsGamesSinceFlush = 0;
    std::string quexAnalyticsPreviousClientVersion;
    std::string quexAnalyticsOperatingSystem;
    std::string quexAnalyticsDeviceID;
    std::string quexAnalyticsOSLanguage;
    // Starts at the Low level with a GPU score of -1, a value below zero that keeps an unset score
    // apart from a score of 0.
    DeviceInfo::PerformanceLevel quexAnalyticsPerformanceLevel = DeviceInfo::PerformanceLevel::Low;
    int quexAnalyticsGpuScore = -1;
    std::string quexAnalyticsOnlineSettingsLocale;
    OrderedMap<std::string, std::string> quexAnalyticsPendingOfferRewardToOfferIdMap;
    std::string quexAnalyticsUserId;
    DateTime lastKnownServerTime;
    // Starts at the latest possible time, so any ordinary time compares as earlier than it. A
    // default DateTime here would change the result of such comparisons.
    DateTime serverTimeWhenWentOffline = DateTime::Max();
    bool isOffline = false;
    std::string lastVersionRated;
    // Has no default here because the constructor sets it to the current UTC time.
    DateTime lastTimeAppWasUpdatedOrInstalled;
    bool cloudSaveEnabled = false;
    DateTime latestSuccessfulCloudSaveSyncTime;
    DateTime lastCloudSaveReminderShownTime;
    bool cloudSaveEverEnabled = false;
    bool wereNotificationsEnabled = false;
    bool hasCloudSaveCelebrationBeenShown = false;
    bool hasCloudSaveSuccessfullyPeeked = false;
    bool cloudSaveEnabledByPeekRoutine = false;
    int introductionPopupShownCount = 0;
    int nativeLoginCanceledVersion = 0;
    StoreEventFillerDealSaveData currentStoreFillerDeal;
    bool allAssetBundlesDownloaded = false;
    int latestAvailableAssetBundlesVersion = 0;
    // Starts at -1, so week 0 does not look as if it had already been shown.
    int lastWeekMedalWasShown = -1;
    Shared<PlayerIdsData> playerIdsData;  ///< Made by the constructor, as is the next.
    Shared<RanksData> ranksData;
    int numberOfRunsSinceLastGuideline = 0;
    DateTime lastShownCloudSaveIntroduction;
    bool cloudSaveOptedOut = false;
    /// What the legacy migration has brought over into this record (see `MigrationLedger`).
    std::vector<std::string> migratedPlayerInfoEntries;
};

}  // namespace zemlin

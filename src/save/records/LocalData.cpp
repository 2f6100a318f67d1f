/*
 * Connects the device-only record to the reflection layer and gives a new one its starting state.
 * Describe pairs each stored name with a pointer to the member that holds its value. The
 * constructor sets the three members whose start is not written in the header: one needs the
 * current time, and two need types that are complete only here. The remaining members keep the
 * defaults from their declarations.
 */
#include "save/records/LocalData.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"

namespace zemlin {

// Each Field call returns the builder, so the whole list is one chained statement, and its order
// is the order of the fields. The names are string literals, independent of the member names:
// renaming a member does not change what is stored, while editing a literal stops it matching
// records saved under the old name. A new member needs its own line here, and the compiler does
// not notice if it is left out.
void LocalData::Describe(TypeBuilder<LocalData>& type) {
    type.Namespace("Data.Save.Internal")
        .Field("hasMigratedPlayerInfo", &LocalData::hasMigratedPlayerInfo)
        .Field("migratedPlayerPrefsVersion", &LocalData::migratedPlayerPrefsVersion)
        .Field("scheduledFirstInterstitialShowTime", &LocalData::scheduledFirstInterstitialShowTime)
        .Field("lastShowedProviders", &LocalData::lastShowedProviders)
        .Field("lastShowedCacheSlotIDs", &LocalData::lastShowedCacheSlotIDs)
        .Field("missionsVersion", &LocalData::missionsVersion)
        .Field("quexAnalyticsGamesSinceFlush", &LocalData::quexAnalyticsGamesSinceFlush)
        .Field("quexAnalyticsPreviousClientVersion", &LocalData::quexAnalyticsPreviousClientVersion)
        .Field("quexAnalyticsOperatingSystem", &LocalData::quexAnalyticsOperatingSystem)
        .Field("quexAnalyticsDeviceID", &LocalData::quexAnalyticsDeviceID)
        .Field("quexAnalyticsOSLanguage", &LocalData::quexAnalyticsOSLanguage)
        .Field("quexAnalyticsPerformanceLevel", &LocalData::quexAnalyticsPerformanceLevel)
        .Field("quexAnalyticsGpuScore", &LocalData::quexAnalyticsGpuScore)
        .Field("quexAnalyticsOnlineSettingsLocale", &LocalData::quexAnalyticsOnlineSettingsLocale)
        .Field("quexAnalyticsPendingOfferRewardToOfferIdMap", &LocalData::quexAnalyticsPendingOfferRewardToOfferIdMap)
        .Field("quexAnalyticsUserId", &LocalData::quexAnalyticsUserId)
        .Field("lastKnownServerTime", &LocalData::lastKnownServerTime)
        .Field("serverTimeWhenWentOffline", &LocalData::serverTimeWhenWentOffline)
        .Field("isOffline", &LocalData::isOffline)
        .Field("lastVersionRated", &LocalData::lastVersionRated)
        .Field("lastTimeAppWasUpdatedOrInstalled", &LocalData::lastTimeAppWasUpdatedOrInstalled)
        .Field("cloudSaveEnabled", &LocalData::cloudSaveEnabled)
        .Field("latestSuccessfulCloudSaveSyncTime", &LocalData::latestSuccessfulCloudSaveSyncTime)
        .Field("lastCloudSaveReminderShownTime", &LocalData::lastCloudSaveReminderShownTime)
        .Field("cloudSaveEverEnabled", &LocalData::cloudSaveEverEnabled)
        .Field("wereNotificationsEnabled", &LocalData::wereNotificationsEnabled)
        .Field("hasCloudSaveCelebrationBeenShown", &LocalData::hasCloudSaveCelebrationBeenShown)
        .Field("hasCloudSaveSuccessfullyPeeked", &LocalData::hasCloudSaveSuccessfullyPeeked)
        .Field("cloudSaveEnabledByPeekRoutine", &LocalData::cloudSaveEnabledByPeekRoutine)
        .Field("introductionPopupShownCount", &LocalData::introductionPopupShownCount)
        .Field("nativeLoginCanceledVersion", &LocalData::nativeLoginCanceledVersion)
        .Field("currentStoreFillerDeal", &LocalData::currentStoreFillerDeal)
        .Field("allAssetBundlesDownloaded", &LocalData::allAssetBundlesDownloaded)
        .Field("latestAvailableAssetBundlesVersion", &LocalData::latestAvailableAssetBundlesVersion)
        .Field("lastWeekMedalWasShown", &LocalData::lastWeekMedalWasShown)
        .Field("playerIdsData", &LocalData::playerIdsData)
        .Field("ranksData", &LocalData::ranksData)
        .Field("numberOfRunsSinceLastGuideline", &LocalData::numberOfRunsSinceLastGuideline)
        .Field("lastShownCloudSaveIntroduction", &LocalData::lastShownCloudSaveIntroduction)
        .Field("cloudSaveOptedOut", &LocalData::cloudSaveOptedOut)
        .Field("migratedPlayerInfoEntries", &LocalData::migratedPlayerInfoEntries);
}

// Stamps the record with the moment it is made, in UTC, so a change of time zone does not shift
// it. Two default-made records can therefore differ in this field. The two shared records are
// created empty-handed of any caller's data, so code can reach through them right after
// construction. Members are initialised in declaration order, whatever the order of this list, so
// keep the two the same.
LocalData::LocalData()
    : lastTimeAppWasUpdatedOrInstalled(CDateTime::UtcNow()),
      playerIdsData(MakeShared<PlayerIdsData>()),
      ranksData(MakeShared<RanksData>()) {}

}  // namespace zemlin

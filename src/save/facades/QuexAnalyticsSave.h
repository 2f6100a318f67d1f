/*
 * Keeps the analytics state in the cloud and local records and adds a little logic over two string
 * maps: pending offers by reward amount, and test segments by tag. In both, the first entry for a
 * key stays until it is removed or the map is cleared or replaced. Segment and offer numbers are
 * stored as text, so a reader has to parse them back. Strings are returned as copies, while the
 * two map getters give references into the records.
 */
#pragma once

#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// The state of the in-house analytics.
class QuexAnalyticsSave : DataManager {
public:
    static std::string quexAnalyticsUserId() { return cloud().quexAnalyticsUserId; }
    static void SetQuexAnalyticsUserId(std::string value) { cloud().quexAnalyticsUserId = std::move(value); }

    // A second id, in the local record. Writing either one leaves the other alone, so the two can
    // differ.
    static std::string localQuexAnalyticsUserId() { return local().quexAnalyticsUserId; }
    static void SetLocalQuexAnalyticsUserId(std::string value) { local().quexAnalyticsUserId = std::move(value); }

    // Moving to another session does not reset persistedSessionEventNumber(); the caller sets
    // both.
    static int quexAnalyticsCurrentSession() { return cloud().quexAnalyticsCurrentSession; }
    static void SetQuexAnalyticsCurrentSession(int value) { cloud().quexAnalyticsCurrentSession = value; }

    static int persistedSessionEventNumber() { return cloud().persistedSessionEventNumber; }
    static void SetPersistedSessionEventNumber(int value) { cloud().persistedSessionEventNumber = value; }

    // Nothing here raises or clears this count: the caller adds the games and writes 0 after a
    // flush.
    static int quexAnalyticsGamesSinceFlush() { return local().quexAnalyticsGamesSinceFlush; }
    static void SetQuexAnalyticsGamesSinceFlush(int value) { local().quexAnalyticsGamesSinceFlush = value; }

    // The setter overwrites the only stored copy, so a comparison with the running version has to
    // come first.
    static std::string quexAnalyticsPreviousClientVersion() { return local().quexAnalyticsPreviousClientVersion; }
    static void SetQuexAnalyticsPreviousClientVersion(std::string value) {
        local().quexAnalyticsPreviousClientVersion = std::move(value);
    }

    // Gives what was last stored and does not ask the device, so it can be out of date until the
    // setter runs again. The same holds for the device id, language, performance level and GPU
    // score below.
    static std::string quexAnalyticsOperatingSystem() { return local().quexAnalyticsOperatingSystem; }
    static void SetQuexAnalyticsOperatingSystem(std::string value) {
        local().quexAnalyticsOperatingSystem = std::move(value);
    }

    static std::string quexAnalyticsDeviceID() { return local().quexAnalyticsDeviceID; }
    static void SetQuexAnalyticsDeviceID(std::string value) { local().quexAnalyticsDeviceID = std::move(value); }

    static std::string quexAnalyticsOSLanguage() { return local().quexAnalyticsOSLanguage; }
    static void SetQuexAnalyticsOSLanguage(std::string value) { local().quexAnalyticsOSLanguage = std::move(value); }

    static DeviceInfo::PerformanceLevel quexAnalyticsPerformanceLevel() {
        return local().quexAnalyticsPerformanceLevel;
    }
    static void SetQuexAnalyticsPerformanceLevel(DeviceInfo::PerformanceLevel value) {
        local().quexAnalyticsPerformanceLevel = value;
    }

    static int quexAnalyticsGpuScore() { return local().quexAnalyticsGpuScore; }
    static void SetQuexAnalyticsGpuScore(int value) { local().quexAnalyticsGpuScore = value; }

    static std::string quexAnalyticsOnlineSettingsLocale() { return local().quexAnalyticsOnlineSettingsLocale; }
    static void SetQuexAnalyticsOnlineSettingsLocale(std::string value) {
        local().quexAnalyticsOnlineSettingsLocale = std::move(value);
    }

    // Keyed by the reward amount as text, with the offer id as the value.
    static OrderedMap<std::string, std::string>& quexAnalyticsPendingOfferRewardToOfferIdMap() {
        return local().quexAnalyticsPendingOfferRewardToOfferIdMap;
    }
    // Replaces the whole map, so offers still pending in the old one are dropped unless the caller
    // carried them over.
    static void SetQuexAnalyticsPendingOfferRewardToOfferIdMap(OrderedMap<std::string, std::string> value) {
        local().quexAnalyticsPendingOfferRewardToOfferIdMap = std::move(value);
    }

    // Kept in the cloud record, unlike the pending offers above.
    static OrderedMap<std::string, std::string>& quexAnalyticsUnhandledAbTestData() {
        return cloud().quexAnalyticsUnhandledAbTestData;
    }
    static void SetQuexAnalyticsUnhandledAbTestData(OrderedMap<std::string, std::string> value) {
        cloud().quexAnalyticsUnhandledAbTestData = std::move(value);
    }

    static SampleState quexAnalyticsSampleState() { return cloud().quexAnalyticsSampleState; }
    static void SetQuexAnalyticsSampleState(SampleState value) { cloud().quexAnalyticsSampleState = value; }

    static std::string quexAggregatedDataString() { return cloud().quexAggregatedDataString; }
    static void SetQuexAggregatedDataString(std::string value) { cloud().quexAggregatedDataString = std::move(value); }

    static bool tarvoAnalyticsHasLoggedQuexUserId() { return cloud().tarvoAnalyticsHasLoggedQuexUserId; }
    static void SetTarvoAnalyticsHasLoggedQuexUserId(bool value) { cloud().tarvoAnalyticsHasLoggedQuexUserId = value; }

    // Looks at the cloud record only: an id set just through SetLocalQuexAnalyticsUserId() still
    // gives false.
    static bool isQuexAnalyticsUserIdAssigned() { return !cloud().quexAnalyticsUserId.empty(); }

    /// A tag keeps the segment that it was first given.
    static void QuexAnalyticsAddUnhandledAbTestData(const std::string& testTag, int segmentIndex) {
        // Adding a tag with segment 1 and then with segment 2 leaves "1" in the map, as
        // try_emplace does not touch an existing key.
        quexAnalyticsUnhandledAbTestData().try_emplace(testTag, std::to_string(segmentIndex));
    }
    static void QuexAnalyticsClearUnhandledAbTestData() { quexAnalyticsUnhandledAbTestData().clear(); }

    /// An amount keeps the offer that it was first given.
    static void QuexAnalyticsAddPendingOfferReward(const std::string& rewardAmount, std::int64_t offerId) {
        // Two offers of the same amount cannot both be pending: for "500" with offer 7 and then
        // offer 9, the map keeps "7".
        quexAnalyticsPendingOfferRewardToOfferIdMap().try_emplace(rewardAmount, std::to_string(offerId));
    }
    // Once its entry is gone, the amount can take a new offer id.
    static void QuexAnalyticsRemovePendingOffer(const std::string& rewardAmount) {
        quexAnalyticsPendingOfferRewardToOfferIdMap().erase(rewardAmount);
    }
    static void QuexAnalyticsClearPendingOffers() { quexAnalyticsPendingOfferRewardToOfferIdMap().clear(); }
    // Returns a copy, so a caller can loop over it and remove pending offers meanwhile.
    static OrderedMap<std::string, std::string> QuexAnalyticsGetPendingOfferRewards() {
        return quexAnalyticsPendingOfferRewardToOfferIdMap();
    }
};

}  // namespace zemlin

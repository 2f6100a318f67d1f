/*
 * Gives static access to bookkeeping values in two records of the save: local() for what belongs
 * to this phone and cloud() for what goes with the player's cloud copy. Scalars, dates and texts
 * are returned by value, while maps, lists and nested records come back as references into the
 * record, so a change through them alters the save data directly. The setters assign in memory and
 * do not write to disk themselves; that is SaveManager's part. DataManager is a private base, so
 * callers can't reach local() and cloud() through this class.
 */
#pragma once

#include "engine/runtime/Event.h"
#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"

namespace zemlin {

/// General bookkeeping: migrations, dates, cloud-save flags, the age answer, and what the player has seen.
class UserSave : DataManager {
public:
    // One event shared by the whole program, constant-initialized so that it exists before any
    // dynamic initialization runs. SetLastKnownServerTime raises it after storing the value, so a
    // handler that asks for the time gets the new one.
    static inline constinit Event<> onKnownServerTimeChange;

    // PlayerInfoMigrator::CanMigrate refuses once this is true, and Migrate sets it when its
    // counted steps have all returned true. It is local because the old files are on this phone,
    // too.
    static bool hasMigratedPlayerInfo() { return local().hasMigratedPlayerInfo; }
    static void SetHasMigratedPlayerInfo(bool value) { local().hasMigratedPlayerInfo = value; }

    static int migratedPlayerPrefsVersion() { return local().migratedPlayerPrefsVersion; }
    static void SetMigratedPlayerPrefsVersion(int value) { local().migratedPlayerPrefsVersion = value; }

    static DateTime serverTimeWhenWentOffline() { return local().serverTimeWhenWentOffline; }
    static void SetServerTimeWhenWentOffline(DateTime value) { local().serverTimeWhenWentOffline = value; }

    // Independent of serverTimeWhenWentOffline: changing this flag does not stamp that time, so a
    // caller that needs both sets both.
    static bool isOffline() { return local().isOffline; }
    static void SetIsOffline(bool value) { local().isOffline = value; }

    // Kept in the cloud record, so a copy of that record from elsewhere brings its own answer
    // along, whatever happened on this phone.
    static bool isFreshInstall() { return cloud().isFreshInstall; }
    static void SetIsFreshInstall(bool value) { cloud().isFreshInstall = value; }

    static DateTime lastDailyOnlineLog() { return cloud().lastDailyOnlineLog; }
    static void SetLastDailyOnlineLog(DateTime value) { cloud().lastDailyOnlineLog = value; }

    static DateTime lastPlayDate() { return cloud().lastPlayDate; }
    static void SetLastPlayDate(DateTime value) { cloud().lastPlayDate = value; }

    static DateTime lastQuitDate() { return cloud().lastQuitDate; }
    static void SetLastQuitDate(DateTime value) { cloud().lastQuitDate = value; }

    static bool hasPaidOutFacebookReward() { return cloud().hasPaidOutFacebookReward; }
    static void SetHasPaidOutFacebookReward(bool value) { cloud().hasPaidOutFacebookReward = value; }

    static bool allAssetBundlesDownloaded() { return local().allAssetBundlesDownloaded; }
    static void SetAllAssetBundlesDownloaded(bool value) { local().allAssetBundlesDownloaded = value; }

    // Setting a new version leaves allAssetBundlesDownloaded as it was; the caller has to clear
    // that flag if it no longer holds.
    static int latestAvailableAssetBundlesVersion() { return local().latestAvailableAssetBundlesVersion; }
    static void SetLatestAvailableAssetBundlesVersion(int value) { local().latestAvailableAssetBundlesVersion = value; }

    // A reference to the live map. Look up with contains() first, since operator[] on an absent
    // character adds an empty set to the save.
    static OrderedMap<CharacterId, OrderedSet<int>>& characterOutfitsSeen() { return cloud().characterOutfitsSeen; }
    // Replaces the whole map and merges nothing. References to entries of the former map must not
    // be used afterwards.
    static void SetCharacterOutfitsSeen(OrderedMap<CharacterId, OrderedSet<int>> value) {
        cloud().characterOutfitsSeen = std::move(value);
    }

    static std::vector<CollectCoinsDummy>& collectCoinsDummyData() { return cloud().collectCoinsDummyData; }
    static void SetCollectCoinsDummyData(std::vector<CollectCoinsDummy> value) {
        cloud().collectCoinsDummyData = std::move(value);
    }

    static bool hasSeenFrontScreenFirstTime() { return cloud().hasSeenFrontScreenFirstTime; }
    static void SetHasSeenFrontScreenFirstTime(bool value) { cloud().hasSeenFrontScreenFirstTime = value; }

    // The setter overwrites whatever is there, so the date stays the first one only as long as
    // callers set it once.
    static DateTime firstInstallDate() { return cloud().firstInstallDate; }
    static void SetFirstInstallDate(DateTime value) { cloud().firstInstallDate = value; }

    static std::string firstInstalledVersion() { return cloud().firstInstalledVersion; }
    static void SetFirstInstalledVersion(std::string value) { cloud().firstInstalledVersion = std::move(value); }

    static bool hasDoubleCoinsUpgrade() { return cloud().hasDoubleCoinsUpgrade; }
    static void SetHasDoubleCoinsUpgrade(bool value) { cloud().hasDoubleCoinsUpgrade = value; }

    // An absent character and one stored as false both mean not seen, so readers must handle the
    // two alike.
    static OrderedMap<CharacterId, bool>& hasCharacterBeenSeen() { return cloud().hasCharacterBeenSeen; }
    static void SetHasCharacterBeenSeen(OrderedMap<CharacterId, bool> value) {
        cloud().hasCharacterBeenSeen = std::move(value);
    }

    static OrderedMap<BoardId, bool>& hasBoardBeenSeen() { return cloud().hasBoardBeenSeen; }
    static void SetHasBoardBeenSeen(OrderedMap<BoardId, bool> value) { cloud().hasBoardBeenSeen = std::move(value); }

    static bool hasResetTokensForUnlockedCharacters() { return cloud().hasResetTokensForUnlockedCharacters; }
    static void SetHasResetTokensForUnlockedCharacters(bool value) {
        cloud().hasResetTokensForUnlockedCharacters = value;
    }

    static bool hasUserRecievedFreeTokenMysteryBox() { return cloud().hasUserRecievedFreeTokenMysteryBox; }
    static void SetHasUserRecievedFreeTokenMysteryBox(bool value) {
        cloud().hasUserRecievedFreeTokenMysteryBox = value;
    }

    static OrderedMap<EarnCoinsId, std::string>& earnCurrencyData() { return cloud().earnCurrencyData; }
    static void SetEarnCurrencyData(OrderedMap<EarnCoinsId, std::string> value) {
        cloud().earnCurrencyData = std::move(value);
    }

    // Keyed by free text, unlike earnCurrencyData, which is keyed by EarnCoinsId; the two maps are
    // separate and an entry in one implies none in the other.
    static OrderedMap<std::string, std::string>& earnCurrencyCustomSocialLinkData() {
        return cloud().earnCurrencyCustomSocialLinkData;
    }
    static void SetEarnCurrencyCustomSocialLinkData(OrderedMap<std::string, std::string> value) {
        cloud().earnCurrencyCustomSocialLinkData = std::move(value);
    }

    static std::string lastVersionRated() { return local().lastVersionRated; }
    static void SetLastVersionRated(std::string value) { local().lastVersionRated = std::move(value); }

    static DateTime lastTimeAVideoForKeysWasSeen() { return cloud().lastTimeAVideoForKeysWasSeen; }
    static void SetLastTimeAVideoForKeysWasSeen(DateTime value) { cloud().lastTimeAVideoForKeysWasSeen = value; }

    static DateTime lastTimeAppWasUpdatedOrInstalled() { return local().lastTimeAppWasUpdatedOrInstalled; }
    static void SetLastTimeAppWasUpdatedOrInstalled(DateTime value) {
        local().lastTimeAppWasUpdatedOrInstalled = value;
    }

    static bool wereNotificationsEnabled() { return local().wereNotificationsEnabled; }
    static void SetWereNotificationsEnabled(bool value) { local().wereNotificationsEnabled = value; }

    // The setter replaces the count; IncrementNumberOfBreadCrumbsShownOnFrontPage adds one to the
    // same field.
    static int numberOfBreadCrumbsShownOnFrontPage() { return cloud().numberOfBreadCrumbsShownOnFrontPage; }
    static void SetNumberOfBreadCrumbsShownOnFrontPage(int value) {
        cloud().numberOfBreadCrumbsShownOnFrontPage = value;
    }

    // The age answer is spread over version, month and year with a setter for each. They are
    // stored as given, so whoever records an answer sets all three and checks their ranges
    // beforehand.
    static int ageRestrictionInputVersion() { return cloud().ageRestrictionInputVersion; }
    static void SetAgeRestrictionInputVersion(int value) { cloud().ageRestrictionInputVersion = value; }

    static int ageRestrictionInputMonth() { return cloud().ageRestrictionInputMonth; }
    static void SetAgeRestrictionInputMonth(int value) { cloud().ageRestrictionInputMonth = value; }

    static int ageRestrictionInputYear() { return cloud().ageRestrictionInputYear; }
    static void SetAgeRestrictionInputYear(int value) { cloud().ageRestrictionInputYear = value; }

    // Local, so each phone has its own switch and a cloud record that comes in does not change it.
    static bool cloudSaveEnabled() { return local().cloudSaveEnabled; }
    static void SetCloudSaveEnabled(bool value) { local().cloudSaveEnabled = value; }

    static DateTime latestSuccessfulCloudSaveSyncTime() { return local().latestSuccessfulCloudSaveSyncTime; }
    static void SetLatestSuccessfulCloudSaveSyncTime(DateTime value) {
        local().latestSuccessfulCloudSaveSyncTime = value;
    }

    static DateTime lastCloudSaveReminderShownTime() { return local().lastCloudSaveReminderShownTime; }
    static void SetLastCloudSaveReminderShownTime(DateTime value) { local().lastCloudSaveReminderShownTime = value; }

    static bool hasCloudSaveCelebrationBeenShown() { return local().hasCloudSaveCelebrationBeenShown; }
    static void SetHasCloudSaveCelebrationBeenShown(bool value) { local().hasCloudSaveCelebrationBeenShown = value; }

    static int introductionPopupShownCount() { return local().introductionPopupShownCount; }
    static void SetIntroductionPopupShownCount(int value) { local().introductionPopupShownCount = value; }

    static bool hasCloudSaveSuccessfullyPeeked() { return local().hasCloudSaveSuccessfullyPeeked; }
    static void SetHasCloudSaveSuccessfullyPeeked(bool value) { local().hasCloudSaveSuccessfullyPeeked = value; }

    // Not derived from cloudSaveEnabled: switching that on does not set this, and switching it off
    // does not clear it.
    static bool cloudSaveEverEnabled() { return local().cloudSaveEverEnabled; }
    static void SetCloudSaveEverEnabled(bool value) { local().cloudSaveEverEnabled = value; }

    static bool cloudSaveEnabledByPeekRoutine() { return local().cloudSaveEnabledByPeekRoutine; }
    static void SetCloudSaveEnabledByPeekRoutine(bool value) { local().cloudSaveEnabledByPeekRoutine = value; }

    static int nativeLoginCanceledVersion() { return local().nativeLoginCanceledVersion; }
    static void SetNativeLoginCanceledVersion(int value) { local().nativeLoginCanceledVersion = value; }

    static bool hasUserRunAppBefore() { return cloud().hasUserRunAppBefore; }
    static void SetHasUserRunAppBefore(bool value) { cloud().hasUserRunAppBefore = value; }

    // A reference to the nested record, so edits through it need no call to SetBreadcrumbs, which
    // replaces the record as a whole.
    static BreadcrumbSave& breadcrumbs() { return cloud().breadcrumbs; }
    static void SetBreadcrumbs(BreadcrumbSave value) { cloud().breadcrumbs = std::move(value); }

    // Stored apart from lastEventShownTimestamp; update both together, or the type and the time
    // will describe different events.
    static ZTEventType lastEventTypeShown() { return cloud().lastEventTypeShown; }
    static void SetLastEventTypeShown(ZTEventType value) { cloud().lastEventTypeShown = value; }

    static DateTime lastEventShownTimestamp() { return cloud().lastEventShownTimestamp; }
    static void SetLastEventShownTimestamp(DateTime value) { cloud().lastEventShownTimestamp = value; }

    static std::string lastSeenBundleVersion() { return cloud().lastSeenBundleVersion; }
    static void SetLastSeenBundleVersion(std::string value) { cloud().lastSeenBundleVersion = std::move(value); }

    // Setting lastSeenBundleVersion does not move its old value here, so the order of calls
    // matters. Going from 1.2 to 1.3, first pass lastSeenBundleVersion() to this setter and then
    // set the last seen version to 1.3; the other way round both would read 1.3.
    static std::string previouslySeenBundleVersion() { return cloud().previouslySeenBundleVersion; }
    static void SetPreviouslySeenBundleVersion(std::string value) {
        cloud().previouslySeenBundleVersion = std::move(value);
    }

    static DateTime dailyGiftLastGiven() { return cloud().dailyGiftLastGiven; }
    static void SetDailyGiftLastGiven(DateTime value) { cloud().dailyGiftLastGiven = value; }

    // Local and by reference, so a change to the deal's fields takes effect in the record at once.
    static StoreEventFillerDealSaveData& currentStoreFillerDeal() { return local().currentStoreFillerDeal; }
    static void SetCurrentStoreFillerDeal(StoreEventFillerDealSaveData value) {
        local().currentStoreFillerDeal = std::move(value);
    }

    // The stored time does not advance by itself: between two calls of the setter it stays the
    // same, unless the debug switch puts the device clock in its place.
    static DateTime lastKnownServerTime();
    /// Raises `onKnownServerTimeChange`, even for the same time.
    static void SetLastKnownServerTime(DateTime value);

    // The first outfit of a character creates its set, and a repeat changes nothing: marking
    // outfit 2 twice leaves {2}. Outfit 0 can be stored, yet IsCharacterOutfitSeen still answers
    // false for it.
    static void OutfitSeen(CharacterId character, int outfitIndex) {
        characterOutfitsSeen()[character].insert(outfitIndex);
    }
    /// Never for outfit 0, the character's plain look.
    static bool IsCharacterOutfitSeen(CharacterId character, int outfitIndex);

    static void IncrementNumberOfBreadCrumbsShownOnFrontPage() { ++cloud().numberOfBreadCrumbsShownOnFrontPage; }

    // An unknown provider gives 0 and is not added to the map.
    static int GetOfferWallCoinsPaidOut(const std::string& providerId);
    // Adds to a running total and starts an unknown provider at 0: 50 coins and then 30 make
    // GetOfferWallCoinsPaidOut return 80.
    static void IncrementOfferWallCoinsPaidOut(const std::string& providerId, int coins) {
        cloud().offerWallCoinsPaidOut[providerId] += coins;
    }
};

}  // namespace zemlin

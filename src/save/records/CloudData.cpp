/*
 * Describes the fields of CloudData to the reflection layer and gives a newly built record its
 * starting values. Describe works on the type alone: it passes the builder names and member
 * pointers and reads no record. The constructor works on one record, sizing the per-enum
 * containers, creating the nested objects, marking the awards and drawing two random values. The
 * two meet in the members: whatever the constructor sets is also a described field, so its values
 * are starting values that code working through the description can reach. A change to a member's
 * name or type therefore has to be followed through both.
 */
#include "save/records/CloudData.h"

#include "ads/InterstitialStats.h"
#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/Trophy.h"
#include "data/cooldowns/Cooldowns.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/random/QuexRandom.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "meta/events/names/CharacterNameEventData.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/tournaments/ManagerData.h"
#include "save/stats/Stat.h"
#include "social/friends/FriendStatus.h"

namespace zemlin {

// Each Field call returns something the next call can be chained on, so the whole description is
// one statement and a new entry belongs before its closing semicolon. The compiler checks that the
// member behind a pointer exists, but not that the text beside it matches. Two entries of the same
// type with their pointers swapped, say coins and keys, would still compile and put each value
// under the other's name. Renaming a member forces a change to the pointer only; the text stays as
// it was unless edited too, and editing it changes the name the field is described under. A member
// without an entry stays out of the description.
void CloudData::Describe(TypeBuilder<CloudData>& type) {
    // The namespace given here is plain text for the builder and differs from the C++ namespace
    // zemlin that holds the class, so moving the class in C++ does not change it. BreadcrumbSave
    // sets none in its own description. The call comes before the first field and is part of the
    // same chain.
    type.Namespace("Data.Save.Internal")
        .Field("coins", &CloudData::coins)
        .Field("keys", &CloudData::keys)
        .Field("unrewardedCoins", &CloudData::unrewardedCoins)
        .Field("powerups", &CloudData::powerups)
        .Field("upgrades", &CloudData::upgrades)
        .Field("pendingRewards", &CloudData::pendingRewards)
        .Field("boardThemeData", &CloudData::boardThemeData)
        .Field("unlockedCharacters", &CloudData::unlockedCharacters)
        .Field("collectedCharacterTokens", &CloudData::collectedCharacterTokens)
        .Field("selectedOutfits", &CloudData::selectedOutfits)
        .Field("unlockedOutfits", &CloudData::unlockedOutfits)
        .Field("unlockedBoards", &CloudData::unlockedBoards)
        .Field("hasSkippedMissions", &CloudData::hasSkippedMissions)
        .Field("runsCompletedInCurrentMissionSet", &CloudData::runsCompletedInCurrentMissionSet)
        .Field("currentMissionSet", &CloudData::currentMissionSet)
        .Field("currentMissionProgress", &CloudData::currentMissionProgress)
        .Field("missionSetCompletedCount", &CloudData::missionSetCompletedCount)
        .Field("currentSkipForVideoMissionIndex", &CloudData::currentSkipForVideoMissionIndex)
        .Field("currentSkipForVideoIndexSetAt", &CloudData::currentSkipForVideoIndexSetAt)
        .Field("lastTimeMissionWasSkippedForVideo", &CloudData::lastTimeMissionWasSkippedForVideo)
        .Field("hasSkippedMissionForVideoThisSet", &CloudData::hasSkippedMissionForVideoThisSet)
        .Field("achievementProgress", &CloudData::achievementProgress)
        .Field("unreportedGames", &CloudData::unreportedGames)
        .Field("unreportedGamesTimeStamp", &CloudData::unreportedGamesTimeStamp)
        .Field("highScore", &CloudData::highScore)
        .Field("unlockedTrophies", &CloudData::unlockedTrophies)
        .Field("awardsProgress", &CloudData::awardsProgress)
        .Field("weeklyGiftUnlockTime", &CloudData::weeklyGiftUnlockTime)
        .Field("statValues", &CloudData::statValues)
        .Field("mysteryBoxesOpened", &CloudData::mysteryBoxesOpened)
        .Field("completedRunCount", &CloudData::completedRunCount)
        .Field("currentCharacterId", &CloudData::currentCharacterId)
        .Field("currentBoardId", &CloudData::currentBoardId)
        .Field("previousBoardId", &CloudData::previousBoardId)
        .Field("awardIsNew", &CloudData::awardIsNew)
        .Field("awardHasPayedOut", &CloudData::awardHasPayedOut)
        .Field("awardsFirstLoaded", &CloudData::awardsFirstLoaded)
        .Field("weeklyHuntProgressVersion", &CloudData::weeklyHuntProgressVersion)
        .Field("hasLoggedWeeklyHuntPeriod", &CloudData::hasLoggedWeeklyHuntPeriod)
        .Field("requiredAlternativeHuntPrize", &CloudData::requiredAlternativeHuntPrize)
        .Field("weeklyHuntProgressData", &CloudData::weeklyHuntProgressData)
        .Field("wordHuntWordsInRow", &CloudData::wordHuntWordsInRow)
        .Field("wordHuntPayedOut", &CloudData::wordHuntPayedOut)
        .Field("wordHuntUnlockedMask", &CloudData::wordHuntUnlockedMask)
        .Field("wordHuntLastPayoutDayOfYear", &CloudData::wordHuntLastPayoutDayOfYear)
        .Field("characterNameEventData", &CloudData::characterNameEventData)
        .Field("lastEventID", &CloudData::lastEventID)
        .Field("lastTimeAnEventHasBeenTried", &CloudData::lastTimeAnEventHasBeenTried)
        .Field("lastTimeAnEventWasStarted", &CloudData::lastTimeAnEventWasStarted)
        .Field("lastTimeEventPopupWasForceShown", &CloudData::lastTimeEventPopupWasForceShown)
        .Field("lastEventItemID", &CloudData::lastEventItemID)
        .Field("shouldRestoreItemAfterEvent", &CloudData::shouldRestoreItemAfterEvent)
        .Field("wordHuntDailyWord", &CloudData::wordHuntDailyWord)
        .Field("wordHuntExpireTime", &CloudData::wordHuntExpireTime)
        .Field("quexAnalyticsSampleState", &CloudData::quexAnalyticsSampleState)
        .Field("quexAnalyticsUserId", &CloudData::quexAnalyticsUserId)
        .Field("quexAggregatedDataString", &CloudData::quexAggregatedDataString)
        .Field("quexAnalyticsUnhandledAbTestData", &CloudData::quexAnalyticsUnhandledAbTestData)
        .Field("quexAnalyticsCurrentSession", &CloudData::quexAnalyticsCurrentSession)
        .Field("tarvoAnalyticsHasLoggedQuexUserId", &CloudData::tarvoAnalyticsHasLoggedQuexUserId)
        .Field("persistedSessionEventNumber", &CloudData::persistedSessionEventNumber)
        .Field("managerData", &CloudData::managerData)
        .Field("lastTopRunResultAwardedID", &CloudData::lastTopRunResultAwardedID)
        .Field("pendingTopRunResultID", &CloudData::pendingTopRunResultID)
        .Field("pendingTopRunResultsScore", &CloudData::pendingTopRunResultsScore)
        .Field("pendingTopRunResultsRank", &CloudData::pendingTopRunResultsRank)
        .Field("pendingTopRunResultsWeek", &CloudData::pendingTopRunResultsWeek)
        .Field("pendingTopRunBeatenFriendsAward", &CloudData::pendingTopRunBeatenFriendsAward)
        .Field("behavioralAdsAllowed", &CloudData::behavioralAdsAllowed)
        .Field("interstitialStats", &CloudData::interstitialStats)
        .Field("consumableSeenVideosCount", &CloudData::consumableSeenVideosCount)
        .Field("consumableVideoSeenAt", &CloudData::consumableVideoSeenAt)
        .Field("cooldowns", &CloudData::cooldowns)
        .Field("isFreshInstall", &CloudData::isFreshInstall)
        .Field("hasUserRunAppBefore", &CloudData::hasUserRunAppBefore)
        .Field("lastDailyOnlineLog", &CloudData::lastDailyOnlineLog)
        .Field("lastPlayDate", &CloudData::lastPlayDate)
        .Field("lastQuitDate", &CloudData::lastQuitDate)
        .Field("hasPaidOutFacebookReward", &CloudData::hasPaidOutFacebookReward)
        .Field("hasSeenFrontScreenFirstTime", &CloudData::hasSeenFrontScreenFirstTime)
        .Field("firstInstalledVersion", &CloudData::firstInstalledVersion)
        .Field("firstInstallDate", &CloudData::firstInstallDate)
        .Field("hasDoubleCoinsUpgrade", &CloudData::hasDoubleCoinsUpgrade)
        .Field("hasCharacterBeenSeen", &CloudData::hasCharacterBeenSeen)
        .Field("hasBoardBeenSeen", &CloudData::hasBoardBeenSeen)
        .Field("hasResetTokensForUnlockedCharacters", &CloudData::hasResetTokensForUnlockedCharacters)
        .Field("hasUserRecievedFreeTokenMysteryBox", &CloudData::hasUserRecievedFreeTokenMysteryBox)
        .Field("characterOutfitsSeen", &CloudData::characterOutfitsSeen)
        .Field("collectCoinsDummyData", &CloudData::collectCoinsDummyData)
        .Field("earnCurrencyData", &CloudData::earnCurrencyData)
        .Field("earnCurrencyCustomSocialLinkData", &CloudData::earnCurrencyCustomSocialLinkData)
        .Field("numberOfBreadCrumbsShownOnFrontPage", &CloudData::numberOfBreadCrumbsShownOnFrontPage)
        .Field("ageRestrictionInputVersion", &CloudData::ageRestrictionInputVersion)
        .Field("ageRestrictionInputMonth", &CloudData::ageRestrictionInputMonth)
        .Field("ageRestrictionInputYear", &CloudData::ageRestrictionInputYear)
        .Field("breadcrumbs", &CloudData::breadcrumbs)
        .Field("lastEventTypeShown", &CloudData::lastEventTypeShown)
        .Field("lastEventShownTimestamp", &CloudData::lastEventShownTimestamp)
        .Field("lastSeenBundleVersion", &CloudData::lastSeenBundleVersion)
        .Field("previouslySeenBundleVersion", &CloudData::previouslySeenBundleVersion)
        .Field("lastTimeAVideoForKeysWasSeen", &CloudData::lastTimeAVideoForKeysWasSeen)
        .Field("currentIntroVideoAdPrizeIndex", &CloudData::currentIntroVideoAdPrizeIndex)
        .Field("currentRandomVideoAdPrizeIndex", &CloudData::currentRandomVideoAdPrizeIndex)
        .Field("currentVideoAdPrizeSeed", &CloudData::currentVideoAdPrizeSeed)
        .Field("videosWatchedSinceDailyKeys", &CloudData::videosWatchedSinceDailyKeys)
        .Field("dailyGiftLastGiven", &CloudData::dailyGiftLastGiven)
        .Field("offerWallCoinsPaidOut", &CloudData::offerWallCoinsPaidOut)
        .Field("friendStatus", &CloudData::friendStatus)
        .Field("allowSellHeadstartDuringRun", &CloudData::allowSellHeadstartDuringRun)
        .Field("allowSellScoreboosterDuringRun", &CloudData::allowSellScoreboosterDuringRun)
        .Field("hasCollectedFromFriends", &CloudData::hasCollectedFromFriends)
        .Field("hasShownCollectPopup", &CloudData::hasShownCollectPopup)
        .Field("hasShownFacebookPopup", &CloudData::hasShownFacebookPopup)
        .Field("hasShownHoverboardPopup", &CloudData::hasShownHoverboardPopup)
        .Field("hasShownMissionIntroPopup", &CloudData::hasShownMissionIntroPopup)
        .Field("hasShownEndGameMissionPopup", &CloudData::hasShownEndGameMissionPopup)
        .Field("isTutorialCompleted", &CloudData::isTutorialCompleted)
        .Field("shouldShowCollectPopup", &CloudData::shouldShowCollectPopup)
        .Field("shouldShowFacebookPopup", &CloudData::shouldShowFacebookPopup)
        .Field("shouldShowHoverboardPopup", &CloudData::shouldShowHoverboardPopup)
        .Field("shouldShowMissionIntroductionPopup", &CloudData::shouldShowMissionIntroductionPopup)
        .Field("shouldShowEndGameMissionPopup", &CloudData::shouldShowEndGameMissionPopup)
        .Field("lastShownTopRunIntroPopupVersionNumber", &CloudData::lastShownTopRunIntroPopupVersionNumber)
        .Field("currentSessionCount", &CloudData::currentSessionCount)
        .Field("numberOfHoverboardsUsed", &CloudData::numberOfHoverboardsUsed)
        .Field("firstNotInTutorialRunSession", &CloudData::firstNotInTutorialRunSession)
        .Field("currentHoverboardTutorialStep", &CloudData::currentHoverboardTutorialStep)
        .Field("neverAskForRating", &CloudData::neverAskForRating)
        .Field("language", &CloudData::language)
        .Field("soundEffectsEnabled", &CloudData::soundEffectsEnabled)
        .Field("musicEnabled", &CloudData::musicEnabled)
        .Field("topRunChallengersEnabled", &CloudData::topRunChallengersEnabled)
        .Field("remoteNotificationsEnabled", &CloudData::remoteNotificationsEnabled)
        .Field("localNotificationsEnabled", &CloudData::localNotificationsEnabled)
        .Field("hasLoggedStaticData", &CloudData::hasLoggedStaticData)
        .Field("lastLoggedDailyData", &CloudData::lastLoggedDailyData)
        .Field("analyticsSamplingKey", &CloudData::analyticsSamplingKey)
        .Field("abTestLastDailyEventsReportDate", &CloudData::abTestLastDailyEventsReportDate)
        .Field("abTestPlayerSeed", &CloudData::abTestPlayerSeed)
        .Field("abTestTagData", &CloudData::abTestTagData)
        .Field("flurryUserId", &CloudData::flurryUserId)
        .Field("hasLoggedGameCenterLogin", &CloudData::hasLoggedGameCenterLogin)
        .Field("hasLoggedFacebookLogin", &CloudData::hasLoggedFacebookLogin)
        .Field("hasLoggedFlurryDailyEventSocial", &CloudData::hasLoggedFlurryDailyEventSocial)
        .Field("migratedPlayerInfoEntries", &CloudData::migratedPlayerInfoEntries);
}

// The container sizes come from the enums themselves, so a value added to Trophy, Stat or
// MysteryBoxType enlarges new records without an edit here; an enum with three values passes 3.
// Four members get an object of their own at once, so they are not null in a new record. The word
// hunt's expiry starts at the current UTC time: a record built at 12:00:00 has an expiry five
// seconds in the past at 12:00:05. Members are initialized in the order the class declares them,
// whatever the order of this list, so no initializer here should come to depend on another member.
CloudData::CloudData()
    : unlockedTrophies(EnumValues<Trophy>().size()),
      statValues(EnumValues<Stat>().size()),
      mysteryBoxesOpened(EnumValues<MysteryBoxType>().size()),
      characterNameEventData(MakeShared<CharacterNameEventData>()),
      wordHuntExpireTime(CDateTime::UtcNow()),
      managerData(MakeShared<ManagerData>()),
      interstitialStats(MakeShared<InterstitialStats>()),
      cooldowns(MakeShared<Cooldowns>()) {
    // Goes through the enum's values instead of a written list, so an award added to AwardId gets
    // both entries here without further work. The loop runs in the constructor body, when both
    // containers already exist, and writes by award id, so the order in which the enum yields its
    // values has no effect on the result.
    for (const AwardId award : EnumValues<AwardId>()) {
        // The starting value is true, which is not what a bool gets by default, so an award left
        // out of this loop could not be counted on to read as new.
        awardIsNew[award] = true;
        // Written out although false is also the value-initialized bool, so that the entry is set
        // for the same awards as the one above and neither container covers an id that the other
        // lacks.
        awardHasPayedOut[award] = false;
    }
    // One local generator serves both draws below and is gone when the constructor returns; the
    // record keeps the drawn results, not the generator. Both draws advance the same generator, so
    // swapping them or adding another in between changes which part of its sequence each member
    // receives.
    QuexRandom random;
    // Drawn once for each constructed record and then simply held as a member, so reading the key
    // again gives the same number, while a second default-constructed record makes a draw of its
    // own.
    analyticsSamplingKey = random.NextFloat();
    // The seed is kept as decimal text, not as a number: a draw of 42 is stored as "42", with no
    // padding or prefix, and a draw of 0 as "0", so the text is never empty after construction.
    // Code that needs the number has to parse it back, with an unsigned type wide enough for what
    // NextUint returns.
    abTestPlayerSeed = std::to_string(random.NextUint());
}

}  // namespace zemlin

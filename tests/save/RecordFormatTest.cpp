/*
 * Pins down the stored shape of the save records: field names, order, types and default values.
 * The expected lists hold one text line per top-level field, and ExpectFields walks a BSON
 * document beside such a list, turning each value into text through Render and RenderDate. The
 * walk uses libbson's iterator and not the game's FromBson, so a slip shared by ToBson and
 * FromBson still shows. The first test feeds it default objects, the second the files left by a
 * first start, and the third writes, reads and rewrites a filled record.
 */
#include <algorithm>

#include <bson/bson.h>
#include <gtest/gtest.h>

#include "ads/InterstitialStats.h"
#include "data/cooldowns/Cooldowns.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "meta/events/names/CharacterNameEventData.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"
#include "net/device/DeviceUtility.h"
#include "save/stats/Stat.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "social/friends/FriendStatus.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/FileUtil.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Lines = std::vector<std::string>;

// Turns a BSON date, counted in milliseconds from 1970, into a word where the number would be hard
// to read or would change with each run. Only the two exact limits give min and max; a date one
// millisecond off falls through to the comparison with the clock.
std::string RenderDate(std::int64_t milliseconds) {
    // Midnight at the start of year 1, the lowest DateTime: 719,162 days of 86,400,000 ms before
    // 1970.
    if (milliseconds == -62'135'596'800'000) {
        return "min";
    }
    // The last millisecond of the year 9999. DateTime counts finer than that, but a BSON date
    // holds whole milliseconds, so this is what its highest value becomes.
    if (milliseconds == 253'402'300'799'999) {
        return "max";
    }
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond and both sides of the
    // comparison below are on the same scale.
    const std::int64_t now = (CDateTime::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / 10'000;
    // A default taken from the clock was set shortly before this runs, so there is leeway either
    // way: 59,999 ms off still reads as now, 60,000 ms gives the plain number.
    return std::abs(milliseconds - now) < 60'000 ? "now" : std::to_string(milliseconds);
}

// The text shows the type as well as the value: 0 is a 32-bit integer, 0L a 64-bit one, 0.000000 a
// double and '0' a string. A field that changes its type therefore fails the comparison even if
// its value stays equal.
std::string Render(const bson_iter_t& value) {
    switch (bson_iter_type(&value)) {
        case BSON_TYPE_BOOL:
            return bson_iter_bool(&value) ? "true" : "false";
        case BSON_TYPE_INT32:
            return std::to_string(bson_iter_int32(&value));
        case BSON_TYPE_INT64:
            return std::to_string(bson_iter_int64(&value)) + "L";
        case BSON_TYPE_DOUBLE:
            return std::to_string(bson_iter_double(&value));
        case BSON_TYPE_UTF8:
            return std::string("'") + bson_iter_utf8(&value, nullptr) + "'";
        case BSON_TYPE_DATE_TIME:
            return RenderDate(bson_iter_date_time(&value));
        default:
            break;
    }
    const bool isArray = BSON_ITER_HOLDS_ARRAY(&value);
    std::string items;
    bson_iter_t item;
    // Arrays and documents are walked alike, each item rendered by a call to this same function.
    // For a value that is neither, bson_iter_recurse returns false and the body never runs, so it
    // reads as {}.
    for (const bool opened = bson_iter_recurse(&value, &item); opened && bson_iter_next(&item);) {
        // Nothing renders to an empty text, since even an empty string keeps its quotes. So items
        // is empty only before the first item, and spaces land between items alone.
        items += items.empty() ? "" : " ";
        // BSON keys array items by position, "0", "1" and so on, which adds nothing here, so only
        // documents show their keys. The inner brackets build a std::string first, as two char
        // pointers cannot be added.
        items += isArray ? Render(item) : bson_iter_key(&item) + ("=" + Render(item));
    }
    return isArray ? "[" + items + "]" : "{" + items + "}";
}

/// A line that ends in * gives only the start of its field. Members that are absent are not stored.
void ExpectFields(const Bytes& document, const Lines& expected) {
    bson_iter_t field;
    // A failed ASSERT leaves this function but not the calling test, which goes on with its next
    // statement. libbson refuses data whose size differs from the length in its first four bytes,
    // so a document cut short or with bytes behind it fails here.
    ASSERT_TRUE(bson_iter_init_from_data(&field, document.data(), document.size()));
    for (const std::string& line : expected) {
        // List and document advance together. A field added or missing in the middle shifts what
        // follows, so the lines after it fail too and the first one reported is the place to look.
        // A document that ends early stops the check here.
        ASSERT_TRUE(bson_iter_next(&field)) << line;
        const std::string found = bson_iter_key(&field) + ("=" + Render(field));
        // With a trailing star, the field is cut to the line's length less one and gets a star
        // too: "analyticsSamplingKey=0.*" has 24 characters, so the first 23 of the field decide.
        // A shorter field is taken whole and then differs.
        EXPECT_EQ(line.ends_with('*') ? found.substr(0, line.size() - 1) + "*" : found, line);
    }
    // The document must end where the list ends, so a field added to a record fails until the list
    // has a line for it.
    EXPECT_FALSE(bson_iter_next(&field));
}

// clang-format off
const Lines CLOUD = {
    "coins=0",
    "keys=5",
    "unrewardedCoins=0",
    "powerups={hoverboard=3 headstart2000=0 scorebooster=0}",
    "upgrades={jetpack=0 supersneakers=0 coinmagnet=0 doubleMultiplier=0}",
    "pendingRewards=[]",
    "boardThemeData={}",
    "unlockedCharacters=['slick']",
    "collectedCharacterTokens={}",
    "selectedOutfits={}",
    "unlockedOutfits={}",
    "unlockedBoards=[]",
    "hasSkippedMissions=[false false false]",
    "runsCompletedInCurrentMissionSet=-1",
    "currentMissionSet=-1",
    "currentMissionProgress=[0 0 0]",
    "missionSetCompletedCount=0",
    "currentSkipForVideoMissionIndex=0",
    "currentSkipForVideoIndexSetAt=min",
    "lastTimeMissionWasSkippedForVideo=min",
    "hasSkippedMissionForVideoThisSet=false",
    "achievementProgress=[]",
    "unreportedGames=0",
    "unreportedGamesTimeStamp=min",
    "highScore=0",
    "unlockedTrophies=[false false false false false false false false]",
    "awardsProgress={}",
    "weeklyGiftUnlockTime=min",
    "statValues=[0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0]",
    "mysteryBoxesOpened=[0 0 0 0]",
    "completedRunCount=0",
    "currentCharacterId='slick'",
    "currentBoardId='normal'",
    "previousBoardId='normal'",
    "awardIsNew={COLLECT_OLD_TROPHY_ITEMS_MB=true*",
    "awardHasPayedOut={COLLECT_OLD_TROPHY_ITEMS_MB=false*",
    "awardsFirstLoaded=false",
    "weeklyHuntProgressVersion=''",
    "hasLoggedWeeklyHuntPeriod=[true true true true]",
    "requiredAlternativeHuntPrize=[false false false false]",
    "weeklyHuntProgressData={huntStartVersion='' tokenProgress=[0 0 0 0]}",
    "wordHuntWordsInRow=0",
    "wordHuntPayedOut=false",
    "wordHuntUnlockedMask=0",
    "wordHuntLastPayoutDayOfYear=0",
    "characterNameEventData={currentCharacter='slick' collectedLetterIndex=-1 skippedCharacters=0 "
        "wasLastCharacterCompleted=false completedCharacters=0 charactersList=[] categoryWordsList=[] "
        "eventID=0L eventCategory='Cat1'}",
    "lastEventID=0L",
    "lastTimeAnEventHasBeenTried=0L",
    "lastTimeAnEventWasStarted=0L",
    "lastTimeEventPopupWasForceShown=0L",
    "lastEventItemID=''",
    "shouldRestoreItemAfterEvent=false",
    "wordHuntDailyWord=''",
    "wordHuntExpireTime=now",
    "quexAnalyticsSampleState='Unsampled'",
    "quexAnalyticsUserId=''",
    "quexAggregatedDataString=''",
    "quexAnalyticsUnhandledAbTestData={}",
    "quexAnalyticsCurrentSession=-1",
    "tarvoAnalyticsHasLoggedQuexUserId=false",
    "persistedSessionEventNumber=-1",
    "managerData={country='' lastSubmittedScoreStartTime=min lastSubmittedScoreEndTime=min "
    "unsubmittedScoreNoTournament=0}",
    "lastTopRunResultAwardedID=''",
    "pendingTopRunResultID=''",
    "pendingTopRunResultsScore=-1",
    "pendingTopRunResultsRank=-1",
    "pendingTopRunResultsWeek=-1",
    "pendingTopRunBeatenFriendsAward=0",
    "behavioralAdsAllowed=false",
    "interstitialStats={seenThisHour=0 currentHour=0 seenThisDay=0 currentDay=0 "
        "hasSeenFirstInterstitial=false listVersionForID={}}",
    "consumableSeenVideosCount={}",
    "consumableVideoSeenAt={}",
    "cooldowns={activeCooldowns={}}",
    "isFreshInstall=true",
    "hasUserRunAppBefore=false",
    "lastDailyOnlineLog=min",
    "lastPlayDate=min",
    "lastQuitDate=min",
    "hasPaidOutFacebookReward=false",
    "hasSeenFrontScreenFirstTime=false",
    "firstInstalledVersion=''",
    "firstInstallDate=min",
    "hasDoubleCoinsUpgrade=false",
    "hasCharacterBeenSeen={}",
    "hasBoardBeenSeen={}",
    "hasResetTokensForUnlockedCharacters=false",
    "hasUserRecievedFreeTokenMysteryBox=false",
    "characterOutfitsSeen={}",
    "collectCoinsDummyData=[{name='DUMMY_FRIEND_NAME_1' hasBeenCollected=false fakeProgress=0}*",
    "earnCurrencyData={}",
    "earnCurrencyCustomSocialLinkData={}",
    "numberOfBreadCrumbsShownOnFrontPage=0",
    "ageRestrictionInputVersion=0",
    "ageRestrictionInputMonth=0",
    "ageRestrictionInputYear=0",
    "breadcrumbs={lastDailyWord='' weeklyHuntPeriodExpireDateTicks=0L lastMissionSet=-1}",
    "lastEventTypeShown='None'",
    "lastEventShownTimestamp=min",
    "lastSeenBundleVersion=''",
    "previouslySeenBundleVersion=''",
    "lastTimeAVideoForKeysWasSeen=min",
    "currentIntroVideoAdPrizeIndex=0",
    "currentRandomVideoAdPrizeIndex=0",
    "currentVideoAdPrizeSeed=0",
    "videosWatchedSinceDailyKeys=0",
    "dailyGiftLastGiven=min",
    "offerWallCoinsPaidOut={}",
    "friendStatus={}",
    "allowSellHeadstartDuringRun=false",
    "allowSellScoreboosterDuringRun=false",
    "hasCollectedFromFriends=false",
    "hasShownCollectPopup=false",
    "hasShownFacebookPopup=false",
    "hasShownHoverboardPopup=false",
    "hasShownMissionIntroPopup=false",
    "hasShownEndGameMissionPopup=false",
    "isTutorialCompleted=false",
    "shouldShowCollectPopup=false",
    "shouldShowFacebookPopup=false",
    "shouldShowHoverboardPopup=false",
    "shouldShowMissionIntroductionPopup=false",
    "shouldShowEndGameMissionPopup=false",
    "lastShownTopRunIntroPopupVersionNumber=0",
    "currentSessionCount=0",
    "numberOfHoverboardsUsed=0",
    "firstNotInTutorialRunSession=0",
    "currentHoverboardTutorialStep=0",
    "neverAskForRating=false",
    "language=''",
    "soundEffectsEnabled=true",
    "musicEnabled=true",
    "topRunChallengersEnabled=true",
    "remoteNotificationsEnabled=true",
    "localNotificationsEnabled=-1",
    "hasLoggedStaticData=false",
    "lastLoggedDailyData=min",
    "analyticsSamplingKey=0.*",
    "abTestLastDailyEventsReportDate=min",
    "abTestPlayerSeed='*",
    "abTestTagData=''",
    "flurryUserId=''",
    "hasLoggedGameCenterLogin=false",
    "hasLoggedFacebookLogin=false",
    "hasLoggedFlurryDailyEventSocial={}",
    "migratedPlayerInfoEntries=[]",
};

// The order is that of the stored fields, so a new line goes where the writer puts its field.
// Neighbouring literals without a comma are joined: that makes one line of the three pieces of
// currentStoreFillerDeal, but a comma lost elsewhere would glue two fields together.
const Lines LOCAL = {
    "hasMigratedPlayerInfo=false",
    "migratedPlayerPrefsVersion=0",
    "scheduledFirstInterstitialShowTime=min",
    "lastShowedProviders={}",
    "lastShowedCacheSlotIDs={}",
    "missionsVersion=0",
    "quexAnalyticsGamesSinceFlush=0",
    "quexAnalyticsPreviousClientVersion=''",
    "quexAnalyticsOperatingSystem=''",
    "quexAnalyticsDeviceID=''",
    "quexAnalyticsOSLanguage=''",
    "quexAnalyticsPerformanceLevel='Low'",
    "quexAnalyticsGpuScore=-1",
    "quexAnalyticsOnlineSettingsLocale=''",
    "quexAnalyticsPendingOfferRewardToOfferIdMap={}",
    "quexAnalyticsUserId=''",
    "lastKnownServerTime=min",
    "serverTimeWhenWentOffline=max",
    "isOffline=false",
    "lastVersionRated=''",
    "lastTimeAppWasUpdatedOrInstalled=now",
    "cloudSaveEnabled=false",
    "latestSuccessfulCloudSaveSyncTime=min",
    "lastCloudSaveReminderShownTime=min",
    "cloudSaveEverEnabled=false",
    "wereNotificationsEnabled=false",
    "hasCloudSaveCelebrationBeenShown=false",
    "hasCloudSaveSuccessfullyPeeked=false",
    "cloudSaveEnabledByPeekRoutine=false",
    "introductionPopupShownCount=0",
    "nativeLoginCanceledVersion=0",
    "currentStoreFillerDeal={currentStoreFillerDealStartTime=min currentStoreFillerDealPurchased=false "
        "fillerDealType='fillercharactertokens' fillerDealTokenType='facebookRewardCharacter01' "
        "fillerDealIndex=0}",
    "allAssetBundlesDownloaded=false",
    "latestAvailableAssetBundlesVersion=0",
    "lastWeekMedalWasShown=-1",
    "playerIdsData={players={}}",
    "ranksData={ranks={}}",
    "numberOfRunsSinceLastGuideline=0",
    "lastShownCloudSaveIntroduction=min",
    "cloudSaveOptedOut=false",
    "migratedPlayerInfoEntries=[]",
};

// Compared with a default object only; the test of the written files looks at cloud and local.
const Lines LOCAL_DEBUG = {
    "overridePerformanceLevel=-1",
    "disableAdSystem=false",
    "useLocalTimeInsteadOfServerTime=false",
};

// clang-format on

TEST(RecordFormat, AnIndependentReaderFindsEveryFieldInOrderWithItsDefault) {
    // No file and no SaveManager take part here, so a failure lies in the default values or in the
    // serializer, not in the storing.
    ExpectFields(ToBson(TarvoSerializer(), CloudData()), CLOUD);
    ExpectFields(ToBson(TarvoSerializer(), LocalData()), LOCAL);
    ExpectFields(ToBson(TarvoSerializer(), LocalDebugData()), LOCAL_DEBUG);
}

TEST(RecordFormat, AFreshSaveWritesTheDefaultsToItsFiles) {
    DeviceStandIn::Install();
    const TestScene scene;
    SaveManager::Init();
    SaveManager::Save();
    const std::string folder = DeviceUtility::GetUserDataPath() + "/Save/";
    // FileUtil::Load hands back the bare document, so the list that serves for the object in
    // memory serves for the file too.
    ExpectFields(FileUtil::Load(folder + "cloud"), CLOUD);
    // Start-up has brought the old stored preferences in, so their version is the current one.
    Lines local = LOCAL;
    // Replaces an element only if it equals the whole first text. Should that line change in
    // LOCAL, nothing is replaced and ExpectFields reports the field.
    std::ranges::replace(local, std::string("migratedPlayerPrefsVersion=0"),
                         std::string("migratedPlayerPrefsVersion=1"));
    ExpectFields(FileUtil::Load(folder + "local"), local);
}

// The members filled here are empty or absent in CLOUD, so what they hold after loading can only
// have come from the document.
TEST(RecordFormat, NestedRecordsComeBackAndReplaceTheDefaults) {
    CloudData data;
    // A new CloudData holds hoverboard=3. A reader that merely added the stored entries to the
    // defaults would bring the erased one back, and the second document would differ.
    data.powerups.erase(UpgradeType::hoverboard);
    data.boardThemeData[BoardId::miami][ThemeIdentifier::miamiTheme2].isOwned = true;
    data.characterOutfitsSeen[CharacterId::zoe] = {2, 1};
    data.pendingRewards.push_back(MakeShared<CelebrationReward>());
    data.pendingRewards[0]->bundledThemes = {ThemeIdentifier::romeTheme01};
    data.awardsProgress[AwardId::OWN_X_BOARDS] = MakeShared<PersistentAwardProgress>();
    data.awardsProgress[AwardId::OWN_X_BOARDS]->statOffset[Stat::PokeFriend] = 4;
    data.friendStatus["17"] = MakeShared<FriendStatus>();
    // The managerData line in CLOUD has no currentTournament, so the reader has to create this
    // object and not just fill one that is there.
    data.managerData->currentTournament = MakeShared<TournamentData>();
    // The empty word must survive as an entry of its own: a reader that skipped it would shorten
    // the list and change the second document.
    data.characterNameEventData->categoryWordsList = Lines{"", "WORD"};
    // Get gives an entry for coins although the default activeCooldowns is empty. The entry
    // belongs to the record, so a change made through the pointer is stored with it.
    data.cooldowns->Get("coins")->usedCharges = 1;

    const TarvoSerializer serializer;
    const Bytes document = ToBson(serializer, data);
    const auto loaded = FromBson<CloudData>(serializer, document);
    // Equal bytes cover all stored fields at once, their order included. A value that the writer
    // left out of both documents would still pass, so the checks below read the loaded object
    // itself.
    EXPECT_EQ(ToBson(serializer, loaded), document);
    EXPECT_EQ(loaded.cooldowns->Get("coins")->usedCharges, 1);
    // Nothing here touched this cooldown before writing, so it must come back with its usual
    // settings beside the changed one.
    EXPECT_EQ(loaded.cooldowns->Get("doublecoinsvideo")->totalCharges, -1);
    EXPECT_EQ(loaded.cooldowns->AsString(), "coins:2:28800, doublecoinsvideo:-1:0");
}

}  // namespace
}  // namespace zemlin

/*
 * Holds one account's saved state as a plain struct: currency, unlocked items, mission, award and
 * event progress, popup flags and analytics state. Many fields carry their starting value beside
 * the declaration, and the constructor adds the shared records, which need complete types.
 * Describe presents the type to the engine's reflection builder. The struct checks nothing itself,
 * so rules that span fields, such as lists that must stay equally long or defaults that must
 * agree, are up to the code that writes them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/SampleState.h"
#include "data/catalogues/BoardId.h"
#include "data/catalogues/BoardThemeData.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/ThemeIdentifier.h"
#include "data/catalogues/UpgradeType.h"
#include "data/earning/EarnCoinsId.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/AwardId.h"
#include "meta/events/ZTEventType.h"
#include "meta/hunts/WeeklyHuntProgressData.h"
#include "save/records/BreadcrumbSave.h"
#include "social/friends/CollectCoinsDummy.h"

namespace zemlin {

// Only declared, because the record reaches these types through Shared. Code that reads their
// members has to include the defining headers itself.
struct CelebrationReward;
struct CharacterNameEventData;
struct Cooldowns;
struct FriendStatus;
struct InterstitialStats;
struct ManagerData;
struct PersistentAwardProgress;

/// The player's progress and inventory: the record that follows the account. Its fields are stored under these
/// names and in this order, misspellings included.
struct CloudData {
    // Static because it describes the type, not one record, so it can run before any record
    // exists.
    static void Describe(TypeBuilder<CloudData>& type);

    // Defined out of line because creating the Shared records needs their complete types, and only
    // their names are known here.
    CloudData();

    int coins = 0;
    int keys = 5;
    int unrewardedCoins = 0;  ///< Collected in a run and not yet paid out.
    // Gives the two unowned consumables an explicit 0, so the starting map already has all three
    // keys. The upgrades below do the same for their four.
    OrderedMap<UpgradeType, int> powerups = {
        {UpgradeType::hoverboard, 3}, {UpgradeType::headstart2000, 0}, {UpgradeType::scorebooster, 0}};
    OrderedMap<UpgradeType, int> upgrades = {{UpgradeType::jetpack, 0},
                                             {UpgradeType::supersneakers, 0},
                                             {UpgradeType::coinmagnet, 0},
                                             {UpgradeType::doubleMultiplier, 0}};
    std::vector<Shared<CelebrationReward>> pendingRewards;
    OrderedMap<BoardId, OrderedMap<ThemeIdentifier, BoardThemeData>> boardThemeData;
    // Contains slick to agree with currentCharacterId, which also starts at slick. If one default
    // changes the other has to follow, or a new player would have a character selected that is not
    // in this list.
    std::vector<CharacterId> unlockedCharacters = {CharacterId::slick};
    OrderedMap<CharacterId, int> collectedCharacterTokens;
    OrderedMap<CharacterId, int> selectedOutfits;
    // A list per character, since several outfits can be owned at once, while selectedOutfits
    // keeps a single number per character.
    OrderedMap<CharacterId, std::vector<int>> unlockedOutfits;
    std::vector<BoardId> unlockedBoards;
    // Three entries, the same length as currentMissionProgress, so index 2 is the last valid one
    // in both. A vector of bool packs its elements into bits, so an element cannot be bound to a
    // bool reference.
    std::vector<bool> hasSkippedMissions = {false, false, false};
    int runsCompletedInCurrentMissionSet = -1;
    // Starts at -1, like the run count above, so a new record can be told from one that has
    // reached 0. Check for a negative value before using it as an index.
    int currentMissionSet = -1;
    std::vector<int> currentMissionProgress = {0, 0, 0};
    int missionSetCompletedCount = 0;
    int currentSkipForVideoMissionIndex = 0;
    DateTime currentSkipForVideoIndexSetAt;
    DateTime lastTimeMissionWasSkippedForVideo;
    bool hasSkippedMissionForVideoThisSet = false;
    std::vector<int> achievementProgress;
    int unreportedGames = 0;
    DateTime unreportedGamesTimeStamp;
    int highScore = 0;
    std::vector<bool> unlockedTrophies;  ///< By `Trophy`.
    OrderedMap<AwardId, Shared<PersistentAwardProgress>> awardsProgress;
    DateTime weeklyGiftUnlockTime;
    // The enum value is the index, so the list must be longer than the highest stat used:
    // VideoAdsWatchedForKeys is 37 and needs at least 38 entries. A list saved when there were
    // fewer stats is shorter and has to grow before such an index is used.
    std::vector<int> statValues;          ///< By `Stat`.
    std::vector<int> mysteryBoxesOpened;  ///< By `MysteryBoxType`.
    int completedRunCount = 0;
    CharacterId currentCharacterId = CharacterId::slick;
    BoardId currentBoardId = BoardId::normal;
    BoardId previousBoardId = BoardId::normal;
    OrderedMap<AwardId, bool> awardIsNew;
    OrderedMap<AwardId, bool> awardHasPayedOut;
    bool awardsFirstLoaded = false;
    std::string weeklyHuntProgressVersion;
    // Four entries, as in requiredAlternativeHuntPrize, but starting at true: a new record counts
    // all four as already logged until something sets one to false.
    std::vector<bool> hasLoggedWeeklyHuntPeriod = {true, true, true, true};
    std::vector<bool> requiredAlternativeHuntPrize = {false, false, false, false};
    WeeklyHuntProgressData weeklyHuntProgressData;
    int wordHuntWordsInRow = 0;
    bool wordHuntPayedOut = false;
    int wordHuntUnlockedMask = 0;
    int wordHuntLastPayoutDayOfYear = 0;
    Shared<CharacterNameEventData> characterNameEventData;  ///< Made by the constructor, as are the records below.
    std::int64_t lastEventID = 0;
    // This and the next two times are 64-bit integers, not DateTime like most other times here.
    // Passing one through an int could cut off its high bits.
    std::int64_t lastTimeAnEventHasBeenTried = 0;
    std::int64_t lastTimeAnEventWasStarted = 0;
    std::int64_t lastTimeEventPopupWasForceShown = 0;
    std::string lastEventItemID;
    bool shouldRestoreItemAfterEvent = false;
    std::string wordHuntDailyWord;
    DateTime wordHuntExpireTime;
    SampleState quexAnalyticsSampleState = SampleState::Unsampled;
    std::string quexAnalyticsUserId;
    std::string quexAggregatedDataString;
    OrderedMap<std::string, std::string> quexAnalyticsUnhandledAbTestData;
    int quexAnalyticsCurrentSession = -1;
    bool tarvoAnalyticsHasLoggedQuexUserId = false;
    int persistedSessionEventNumber = -1;
    Shared<ManagerData> managerData;
    std::string lastTopRunResultAwardedID;
    std::string pendingTopRunResultID;
    // Score, rank and week start at -1, while the friends award starts at 0. Clearing a pending
    // result back to its starting state has to restore both kinds of default.
    int pendingTopRunResultsScore = -1;
    int pendingTopRunResultsRank = -1;
    int pendingTopRunResultsWeek = -1;
    int pendingTopRunBeatenFriendsAward = 0;
    bool behavioralAdsAllowed = false;
    Shared<InterstitialStats> interstitialStats;
    OrderedMap<UpgradeType, int> consumableSeenVideosCount;   ///< Unused, but saved files have it.
    OrderedMap<UpgradeType, DateTime> consumableVideoSeenAt;  ///< Likewise.
    Shared<Cooldowns> cooldowns;
    // Starts true, so a newly made record reports a fresh install until something clears the flag.
    bool isFreshInstall = true;
    bool hasUserRunAppBefore = false;
    DateTime lastDailyOnlineLog;
    DateTime lastPlayDate;
    DateTime lastQuitDate;
    bool hasPaidOutFacebookReward = false;
    bool hasSeenFrontScreenFirstTime = false;
    std::string firstInstalledVersion;
    DateTime firstInstallDate;
    bool hasDoubleCoinsUpgrade = false;
    OrderedMap<CharacterId, bool> hasCharacterBeenSeen;
    OrderedMap<BoardId, bool> hasBoardBeenSeen;
    bool hasResetTokensForUnlockedCharacters = false;
    bool hasUserRecievedFreeTokenMysteryBox = false;
    OrderedMap<CharacterId, OrderedSet<int>> characterOutfitsSeen;
    std::vector<CollectCoinsDummy> collectCoinsDummyData = CollectCoinsDummyData::GetDefaultDummyList();
    OrderedMap<EarnCoinsId, std::string> earnCurrencyData;
    OrderedMap<std::string, std::string> earnCurrencyCustomSocialLinkData;
    int numberOfBreadCrumbsShownOnFrontPage = 0;
    // The three age fields start at 0. Zero is not a calendar month, so an untouched month cannot
    // be mistaken for an entered one.
    int ageRestrictionInputVersion = 0;
    int ageRestrictionInputMonth = 0;
    int ageRestrictionInputYear = 0;
    BreadcrumbSave breadcrumbs;
    ZTEventType lastEventTypeShown = ZTEventType::None;
    DateTime lastEventShownTimestamp;
    std::string lastSeenBundleVersion;
    std::string previouslySeenBundleVersion;
    DateTime lastTimeAVideoForKeysWasSeen;
    int currentIntroVideoAdPrizeIndex = 0;
    int currentRandomVideoAdPrizeIndex = 0;
    int currentVideoAdPrizeSeed = 0;
    int videosWatchedSinceDailyKeys = 0;
    DateTime dailyGiftLastGiven;
    OrderedMap<std::string, int> offerWallCoinsPaidOut;
    OrderedMap<std::string, Shared<FriendStatus>> friendStatus;
    bool allowSellHeadstartDuringRun = false;
    bool allowSellScoreboosterDuringRun = false;
    bool hasCollectedFromFriends = false;
    bool hasShownCollectPopup = false;
    bool hasShownFacebookPopup = false;
    bool hasShownHoverboardPopup = false;
    bool hasShownMissionIntroPopup = false;
    bool hasShownEndGameMissionPopup = false;
    bool isTutorialCompleted = false;
    bool shouldShowCollectPopup = false;
    bool shouldShowFacebookPopup = false;
    bool shouldShowHoverboardPopup = false;
    bool shouldShowMissionIntroductionPopup = false;
    bool shouldShowEndGameMissionPopup = false;
    int lastShownTopRunIntroPopupVersionNumber = 0;
    int currentSessionCount = 0;
    int numberOfHoverboardsUsed = 0;
    int firstNotInTutorialRunSession = 0;
    int currentHoverboardTutorialStep = 0;
    bool neverAskForRating = false;
    std::string language;
    bool soundEffectsEnabled = true;
    bool musicEnabled = true;
    bool topRunChallengersEnabled = true;
    bool remoteNotificationsEnabled = true;
    // An int, unlike the bool switches around it, and -1 by default. Used directly as a condition,
    // -1 converts to true, so compare it with an explicit value.
    int localNotificationsEnabled = -1;
    bool hasLoggedStaticData = false;
    DateTime lastLoggedDailyData;
    float analyticsSamplingKey = 0;  ///< Drawn when the record is made.
    DateTime abTestLastDailyEventsReportDate;
    std::string abTestPlayerSeed;
    std::string abTestTagData;
    std::string flurryUserId;
    bool hasLoggedGameCenterLogin = false;
    bool hasLoggedFacebookLogin = false;
    OrderedMap<std::string, int> hasLoggedFlurryDailyEventSocial;
    /// What the legacy migration has brought over into this record (see `MigrationLedger`).
    std::vector<std::string> migratedPlayerInfoEntries;
};

}  // namespace zemlin

/*
 * Gives each screen and popup name a single spelling, so that other code can refer to it by
 * constant, as the slide-in code does when it checks which screen is on top. The constants are
 * fixed at compile time, and the lists behind SCREENS() and POPUPS() repeat the names separately,
 * so changing a string here does not change the list. The three tab strings are the only state
 * that can change; they are shared by the whole program and start again from their defaults with
 * each run.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemlin {

/// The names of the screens and popups, which are also the names of their templates; the lists that screen-changing
/// buttons offer; and the last screen visited in each of the three menu tabs.
class UIScreens {
public:
    // Screens.
    static constexpr char CHARACTER_SCREEN[] = "CharacterScreen";
    // These constants are char arrays, so comparing two of them with == compares addresses, not
    // text. One side has to be a std::string or std::string_view, as with the names that the
    // controller returns.
    static constexpr char STORE_SCREEN[] = "StoreScreen";
    // The text cannot be worked out from the constant's name: this screen, the leaderboard, top
    // run, pause and in-game ones end in "UI", the others in "Screen".
    static constexpr char FRIENDS_SCREEN[] = "FriendsUI";
    static constexpr char FRONT_SCREEN[] = "FrontScreen";
    static constexpr char LEADERBOARD_SCREEN[] = "LeaderboardUI";
    static constexpr char TOPRUN_SCREEN[] = "TopRunUI";
    static constexpr char AWARDS_SCREEN[] = "AwardsScreen";
    static constexpr char UPGRADE_SCREEN[] = "UpgradeScreen";
    // The one name in this group that SCREENS() does not offer.
    static constexpr char NOTEBOOK_BACKGROUND[] = "NotebookScreen";
    static constexpr char BOARD_SCREEN[] = "BoardScreen";
    static constexpr char FREE_STUFF_SCREEN[] = "FreeStuffScreen";
    // While this screen or the pause screen is on top, completed missions and mission sets queue
    // no banner.
    static constexpr char CHALLENGES_SCREEN[] = "ChallengesScreen";
    static constexpr char PAUSE_SCREEN[] = "PauseUI";
    static constexpr char GAMEOVER_SCREEN[] = "GameOverScreen";
    static constexpr char INGAME_SCREEN[] = "IngameUI";

    // Popups.
    static constexpr char STORE_POPUP[] = "StorePopup";
    static constexpr char WELCOME_POPUP[] = "WelcomePopup";
    static constexpr char CELEBRATION_POPUP[] = "CelebrationPopup";
    static constexpr char PRIZE_MB_POPUP_KEYS[] = "PrizeMBPopup";
    static constexpr char PRIZE_SMB_POPUP_KEYS[] = "PrizeSMBPopup";
    static constexpr char PRIZE_MMB_POPUP[] = "PrizeMMBPopup";
    static constexpr char SETTINGS_POPUP[] = "SettingsPopup";
    // This text is also a key in GetFlurryPopUpWithOkAndCloseName(), as are those of the end-game
    // missions, Facebook, mission, update and top-run popups. The keys are separate literals, so a
    // renamed popup loses its label unless the key is changed too.
    static constexpr char TUTORIAL_COLLECT_FROM_FRIENDS[] = "TutorialCollectFromFriendsPopup";
    static constexpr char TUTORIAL_END_GAME_MISSIONS[] = "TutorialEndGameMissionsPopup";
    static constexpr char TUTORIAL_FACEBOOK_POPUP[] = "TutorialFacebookPopup";
    static constexpr char TUTORIAL_HOVERBOARDS[] = "TutorialHoverboardsPopup";
    static constexpr char TUTORIAL_MISSION[] = "TutorialMissionPopup";
    static constexpr char UPDATE_APP_POPUP[] = "UpdateAppPopup";
    static constexpr char UPGRADE_POPUP[] = "UpgradePopup";
    static constexpr char RATING_POPUP[] = "RatingPopup";
    static constexpr char EVENTS_POPUP[] = "EventsPopup";
    static constexpr char NOT_ENOUGH_CURRENCY_POPUP[] = "NotEnoughCurrencyPopup";
    static constexpr char COUNTRY_POPUP[] = "CountryPopup";
    static constexpr char TOPRUN_POPUP[] = "TopRunPopup";
    static constexpr char SECRET_POPUP[] = "SecretPopup";
    static constexpr char CHARACTER_PROMOTION_POPUP[] = "CharacterPromotionPopup";
    static constexpr char BOARD_BUNDLE_POPUP[] = "BoardBundlePopup";
    // Not offered by POPUPS(), unlike BoardBundlePopup, whose name differs only by "Promo".
    static constexpr char BOARD_BUNDLE_PROMO_POPUP[] = "BoardBundlePromoPopup";
    static constexpr char BOARD_PROMOTION_POPUP[] = "BoardPromotionPopup";
    // Also absent from POPUPS(), while the single-board promotion above is offered.
    static constexpr char MULTI_BOARD_PROMOTION_POPUP[] = "MultiBoardPromotionPopup";
    static constexpr char DUO_PROMOTION_POPUP[] = "DuoPromotionPopup";
    static constexpr char DUO_BUNDLE_POPUP[] = "DuoBundlePopup";
    static constexpr char CONSUMABLES_POPUP[] = "ConsumablesPopup";
    static constexpr char AGE_RESTRICTION_POPUP[] = "AgeRestrictionPopup";
    // Has no entry in POPUPS(), so code has to name it directly.
    static constexpr char LANGUAGE_SELECTION_POPUP[] = "LanguageSelectionPopup";
    static constexpr char CONSENT_POPUP[] = "ConsentPopup";
    static constexpr char WITHDRAW_CONSENT_POPUP[] = "WithdrawConsentPopup";
    static constexpr char COUNTDOWN_POPUP[] = "CountdownPopup";
    // The text shortens the first word to "FB", so a search for the constant's wording will not
    // find it.
    static constexpr char FACEBOOK_PROMOTION_POPUP[] = "FBPromotionPopup";
    static constexpr char CLOUDSAVE_CELEBRATION_POPUP[] = "CloudSaveCelebrationPopup";
    static constexpr char CLOUDSAVE_COMPARISON_POPUP[] = "CloudSaveComparisonPopup";
    static constexpr char CLOUDSAVE_ADVANCED_COMPARISON_POPUP[] = "CloudSaveAdvancedComparisonPopup";
    static constexpr char CLOUDSAVE_REMINDER_POPUP[] = "CloudSaveReminderPopup";
    static constexpr char CLOUDSAVE_STATUS_POPUP[] = "CloudSaveStatusPopup";
    static constexpr char CLOUDSAVE_DISABLED_STATUS_POPUP[] = "CloudSaveDisabledStatusPopup";
    static constexpr char LEADERBOARD_POPUP[] = "LeaderboardPopup";
    static constexpr char TOKEN_MYSTERY_BOX_POPUP[] = "TokenMysteryBoxPopup";
    static constexpr char TOKEN_MYSTERY_BOX_PRIZES_POPUP[] = "TokenMysteryBoxPrizesPopup";
    static constexpr char CONNECT_GAMECENTER_POPUP[] = "ConnectGameCenterPopup";
    static constexpr char CONFIRMATION_POPUP[] = "ConfirmationPopup";
    static constexpr char BIRTHDAY_BOARD_POPUP[] = "BirthdayBoardPopup";
    static constexpr char WELCOME_BACK_REWARD_POPUP[] = "WelcomeBackRewardPopup";
    static constexpr char CLOUDSAVE_PROMOTION_POPUP[] = "CloudSavePromotionPopup";
    static constexpr char CLOUDSAVE_CONFIRMATION_POPUP[] = "CloudSaveConfirmationPopup";
    static constexpr char CHARACTER_NAME_EVENT_POPUP[] = "CharacterNameEventPopup";
    static constexpr char SAVE_ME_POPUP[] = "SaveMePopup";
    // Kept apart from SaveMePopup, which POPUPS() offers while this one is left out.
    static constexpr char SAVE_ME_VIDEO_POPUP[] = "SaveMeVideoPopup";
    static constexpr char LIMITED_CHARACTER_POPUP[] = "LimitedCharacterPopup";
    // The two limited bundle popups are missing from POPUPS(); the plain character and board
    // versions are in it.
    static constexpr char LIMITED_CHARACTER_BUNDLE_POPUP[] = "LimitedCharacterBundlePopup";
    static constexpr char LIMITED_BOARD_POPUP[] = "LimitedBoardPopup";
    static constexpr char LIMITED_BOARD_BUNDLE_POPUP[] = "LimitedBoardBundlePopup";
    static constexpr char CLOUDSAVE_INTRODUCTION_POPUP[] = "CloudSaveIntroductionPopup";
    // Another name that only the constant provides, with no entry in POPUPS().
    static constexpr char SCROLL_LIST_SELECT_POPUP[] = "ScrollListSelectPopup";

    // Popups of the debug tools.
    static constexpr char EVENT_TESTER_POPUP[] = "EventTesterPopup";
    static constexpr char CELEBRATION_TESTER_POPUP[] = "CelebrationTesterPopup";
    // Of the testers in this group, this one and the ad system's are not in POPUPS(); the others
    // are.
    static constexpr char WEEKLY_HUNT_TESTER_POPUP[] = "WeeklyHuntTesterPopup";
    // While this popup is the current one, completed missions and mission sets queue no banner,
    // just as on the challenges and pause screens.
    static constexpr char DEBUGSETTINGSPOPUP[] = "DebugSettingsPopup";
    static constexpr char AD_SYSTEM_TESTER_POPUP[] = "AdSystemTesterPopup";
    static constexpr char AB_TEST_TESTER_POPUP[] = "ABTestTesterPopup";

    /// What a screen-changing button offers. Other names are valid too.
    static const std::vector<std::string>& SCREENS();
    // Both lists return a reference to one shared vector, which callers can read but not change.
    static const std::vector<std::string>& POPUPS();

    // The screen that each menu tab opens on.
    static inline std::string friendsMenu_lastScreen = TOPRUN_SCREEN;
    // A std::string holding its own copy of the name, so assigning another screen leaves the
    // constant untouched.
    static inline std::string meMenu_lastScreen = CHARACTER_SCREEN;
    static inline std::string shopMenu_lastScreen = STORE_SCREEN;

    /// "POPUP Screen " and the short name of a popup that reports its OK and close buttons; empty for any other.
    static std::string GetFlurryPopUpWithOkAndCloseName(std::string_view goName);
};

}  // namespace zemlin

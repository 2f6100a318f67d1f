/*
 * Holds the name lists offered for screens and popups, and turns a popup's object name into its
 * reporting label. The lists are written out by hand and independent of the constants in the
 * header, so a new name has to be added in both places if it should be offered. Each list is built
 * on first use and handed out by const reference.
 */
#include "ui/UIScreens.h"

namespace zemlin {

// The reference stays valid for the rest of the program's run, so callers need not copy the list.
const std::vector<std::string>& UIScreens::SCREENS() {
    static const std::vector<std::string> names = {
        "FrontScreen",      "TopRunUI",     "LeaderboardUI", "FriendsUI",       "CharacterScreen",
        "BoardScreen",      "AwardsScreen", "UpgradeScreen", "FreeStuffScreen", "StoreScreen",
        "ChallengesScreen", "IngameUI",     "PauseUI",       "GameOverScreen",
    };
    return names;
}

// Not every popup constant is here: LanguageSelectionPopup and CountdownPopup, for example, have a
// constant but no entry.
const std::vector<std::string>& UIScreens::POPUPS() {
    static const std::vector<std::string> names = {
        "StorePopup",
        "WelcomePopup",
        "CelebrationPopup",
        "PrizeMBPopup",
        "PrizeSMBPopup",
        "PrizeMMBPopup",
        "SettingsPopup",
        "TutorialCollectFromFriendsPopup",
        "TutorialEndGameMissionsPopup",
        "TutorialFacebookPopup",
        "TutorialHoverboardsPopup",
        "TutorialMissionPopup",
        "UpdateAppPopup",
        "UpgradePopup",
        "RatingPopup",
        "SaveMePopup",
        "EventsPopup",
        "NotEnoughCurrencyPopup",
        "CountryPopup",
        "TopRunPopup",
        "CharacterNameEventPopup",
        "EventTesterPopup",
        "CelebrationTesterPopup",
        "DebugSettingsPopup",
        "SecretPopup",
        "LimitedCharacterPopup",
        "LimitedBoardPopup",
        "BoardBundlePopup",
        "ConsumablesPopup",
        "AgeRestrictionPopup",
        "ABTestTesterPopup",
        "ConsentPopup",
        "WithdrawConsentPopup",
        "FBPromotionPopup",
        "BoardPromotionPopup",
        "CloudSaveIntroductionPopup",
        "CloudSaveCelebrationPopup",
        "CloudSaveComparisonPopup",
        "CloudSaveAdvancedComparisonPopup",
        "CloudSaveReminderPopup",
        "CloudSaveStatusPopup",
        "CloudSaveDisabledStatusPopup",
        "CloudSavePromotionPopup",
        "CloudSaveConfirmationPopup",
        "CharacterPromotionPopup",
        "LeaderboardPopup",
        "TokenMysteryBoxPopup",
        "TokenMysteryBoxPrizesPopup",
        "ConnectGameCenterPopup",
        "ConfirmationPopup",
        "BirthdayBoardPopup",
        "WelcomeBackRewardPopup",
        "DuoBundlePopup",
        "DuoPromotionPopup",
    };
    return names;
}

// Searches for each key inside the given name instead of comparing whole names, so text around the
// key does no harm. "TopRunPopup(Clone)" gives "POPUP Screen TopRunPopup", and "UpdateAppPopup"
// gives "POPUP Screen Update App".
std::string UIScreens::GetFlurryPopUpWithOkAndCloseName(std::string_view goName) {
    static constexpr struct {
        const char* key;
        const char* shortName;
    } NAMES[] = {
        {"TutorialCollectFromFriendsPopup", "GuidelineCollectPopup"},
        {"TutorialEndGameMissionsPopup", "GuidelineEndGameMissionPopup"},
        {"TutorialFacebookPopup", "GuidelineFacebook"},
        {"TutorialMissionPopup", "GuidelineMissionPopup"},
        {"TopRunPopup", "TopRunPopup"},
        {"UpdateAppPopup", "Update App"},
    };
    // The first match wins. No key is contained in another, so the row order does not matter now,
    // but it would if a shorter, overlapping key were added.
    for (const auto& [key, shortName] : NAMES) {
        if (goName.find(key) != std::string_view::npos) {
            return std::string("POPUP Screen ") + shortName;
        }
    }
    // The empty result tells the caller that the popup has no label, as with
    // "TutorialHoverboardsPopup".
    return {};
}

}  // namespace zemlin

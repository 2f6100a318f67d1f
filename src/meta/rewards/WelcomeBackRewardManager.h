#pragma once

// Greets a player who comes back after a long time away with the popup "WelcomeBackRewardPopup". Away is measured in
// server time: pausing, quitting or a failed settings download mark the player offline with the last known server
// time, and the next server time that arrives is compared with it. The popup is then due once in this run of the
// application, and the front screen queues it. Main thread only.

#include <array>
#include <string>

#include "data/catalogues/CelebrationRewardType.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/WelcomeBackRewardItem.h"

namespace zemlin {

class WelcomeBackRewardManager {
public:
    static constexpr int HOURS_IN_A_DAY = 24;
    static constexpr const char* MIN_HOURS_OFFLINE_TO_SHOW_WELCOME_BACK_REWARD_ONLINE_SETTINGS_KEY =
        "min_hours_offline_to_show_welcome_back_reward";
    static constexpr float MIN_HOURS_OFFLINE_TO_SHOW_WELCOME_BACK_REWARD_DEFAULT_VALUE = 72;
    static constexpr const char* WELCOME_BACK_REWARD_TYPE_ONLINE_SETTINGS_KEY = "welcome_back_reward_type";
    static constexpr CelebrationRewardType WELCOME_BACK_REWARD_TYPE_DEFAULT_VALUE = CelebrationRewardType::keys;
    static constexpr const char* WELCOME_BACK_REWARD_AMOUNT_ONLINE_SETTINGS_KEY = "welcome_back_reward_amount";
    static constexpr int WELCOME_BACK_REWARD_AMOUNT_DEFAULT_VALUE = 3;
    static constexpr const char* WELCOME_BACK_REWARD_POPUP = "WelcomeBackRewardPopup";
    static constexpr const char* NOTIFICATION_SOUND = "cpush.wav";

    /// What the bonus-offer box draws from, each with the same chance.
    static constexpr std::array<WelcomeBackRewardItem, 7> _bonusOfferItems = {{
        {2, CelebrationRewardType::powerup, UpgradeType::hoverboard},
        {4, CelebrationRewardType::powerup, UpgradeType::hoverboard},
        {1, CelebrationRewardType::powerup, UpgradeType::headstart2000},
        {2, CelebrationRewardType::powerup, UpgradeType::headstart2000},
        {2, CelebrationRewardType::powerup, UpgradeType::scorebooster},
        {1000, CelebrationRewardType::coins, {}},
        {2000, CelebrationRewardType::coins, {}},
    }};

    /// Once, at start-up.
    static void Init();

    /// Queues the popup when it is due and the tutorial is done.
    static void ShowPopupIfNeeded();
    static bool CanShowPopup();
    /// Whether the popup is due in this run of the application.
    static bool shouldShowWelcomeBackRewardPopupInThisSession() {
        return _shouldShowWelcomeBackRewardPopupInThisSession;
    }

    /// From going offline to the last known server time.
    static Duration PeriodHasBeenOffline();
    static float GetMinHoursOfflineToShowWelcomeBackReward();
    /// The reward of the welcome-back box. A name that no reward type has gives the built-in type.
    static CelebrationRewardType welcomeBackRewardType();
    static int welcomeBackRewardAmount();
    static WelcomeBackRewardItem GetRandomBonusOfferItem();

    static void OnPlayerWentOffline();
    static void OnPlayerWentOnline();

    static void Log(const std::string& /*message*/) {}
    static void LogWarning(const std::string& /*message*/) {}
    static void LogError(const std::string& message);

private:
    static void OnOnlineSettingsDownloadResult(bool success);
    static void OnLastKnownServerTimeChanged();

    static inline constinit bool _shouldShowWelcomeBackRewardPopupInThisSession = false;
};

}  // namespace zemlin

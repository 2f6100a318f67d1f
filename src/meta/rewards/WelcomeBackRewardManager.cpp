/*
 * Turns application events into a saved offline mark, and that mark into a flag kept in memory
 * that makes the popup due. Init connects the events; going offline stores the mark and a time,
 * and coming back compares times, sets the flag and clears the mark. ShowPopupIfNeeded uses the
 * flag up once the popup is queued. The remaining methods read the reward and the waiting time
 * from the online settings, with built-in defaults, or draw a bonus item.
 */
#include "meta/rewards/WelcomeBackRewardManager.h"

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/Random.h"
#include "foundation/application/ApplicationState.h"
#include "foundation/time/CDateTime.h"
#include "net/device/notifications/INotifications.h"
#include "net/device/notifications/Notifications.h"
#include "save/facades/DebugSave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

void WelcomeBackRewardManager::Init() {
    Info::OnlineSettings::instance().onOnlineSettingsDownloadResult.Add(
        &WelcomeBackRewardManager::OnOnlineSettingsDownloadResult);
    ApplicationState::quit().Add(&WelcomeBackRewardManager::OnPlayerWentOffline);
    ApplicationState::paused().Add(&WelcomeBackRewardManager::OnPlayerWentOffline);
    UserSave::onKnownServerTimeChange.Add(&WelcomeBackRewardManager::OnLastKnownServerTimeChanged);
}

void WelcomeBackRewardManager::ShowPopupIfNeeded() {
    if (!CanShowPopup() || !_shouldShowWelcomeBackRewardPopupInThisSession) {
        return;
    }
    // The flag is cleared only once the popup is queued. While there is no navigation yet it stays
    // set, so a later call can still show the popup.
    if (Navigation::IsInstanced()) {
        Navigation::QueuePopup(WELCOME_BACK_REWARD_POPUP);
        _shouldShowWelcomeBackRewardPopupInThisSession = false;
    }
}

bool WelcomeBackRewardManager::CanShowPopup() {
    return OnboardingSave::isTutorialCompleted();
}

// Meaningful only after a newer server time has arrived: right after going offline both times are
// equal and the result is zero.
Duration WelcomeBackRewardManager::PeriodHasBeenOffline() {
    return UserSave::lastKnownServerTime() - UserSave::serverTimeWhenWentOffline();
}

float WelcomeBackRewardManager::GetMinHoursOfflineToShowWelcomeBackReward() {
    return Info::OnlineSettings::instance().GetValue(MIN_HOURS_OFFLINE_TO_SHOW_WELCOME_BACK_REWARD_ONLINE_SETTINGS_KEY,
                                                     MIN_HOURS_OFFLINE_TO_SHOW_WELCOME_BACK_REWARD_DEFAULT_VALUE);
}

CelebrationRewardType WelcomeBackRewardManager::welcomeBackRewardType() {
    const std::string name = Info::OnlineSettings::instance().GetValue(
        WELCOME_BACK_REWARD_TYPE_ONLINE_SETTINGS_KEY, EnumName(WELCOME_BACK_REWARD_TYPE_DEFAULT_VALUE));
    // A number of no declared type, or the type of no reward, would leave the video with nothing to give.
    if (const std::optional<CelebrationRewardType> type = TryParseEnum<CelebrationRewardType>(name);
        type && IsEnumMember(*type) && *type != CelebrationRewardType::_notset) {
        return *type;
    }
    LogError("Unknown reward type " + name + "; giving " + EnumName(WELCOME_BACK_REWARD_TYPE_DEFAULT_VALUE));
    return WELCOME_BACK_REWARD_TYPE_DEFAULT_VALUE;
}

int WelcomeBackRewardManager::welcomeBackRewardAmount() {
    return Info::OnlineSettings::instance().GetValue(WELCOME_BACK_REWARD_AMOUNT_ONLINE_SETTINGS_KEY,
                                                     WELCOME_BACK_REWARD_AMOUNT_DEFAULT_VALUE);
}

WelcomeBackRewardItem WelcomeBackRewardManager::GetRandomBonusOfferItem() {
    if (Globals::DEBUG_WELCOME_BACK_REWARD_POPUP_ENABLED &&
        Globals::DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_TYPE != CelebrationRewardType::_notset) {
        // The debug item replaces the draw only when the debug popup is enabled and a type is
        // chosen.
        return {Globals::DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_AMOUNT, Globals::DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_TYPE,
                Globals::DEBUG_WELCOME_BACK_REWARD_LOOT_ITEM_UPGRADE_TYPE};
    }
    // Five of the seven entries are power-ups and two are coins, so coins come up in 2 of 7 draws.
    // The index must stay within 0 to 6, so the draw relies on Between leaving out its upper
    // bound.
    return _bonusOfferItems[SharedRandom().Between(0, static_cast<int>(_bonusOfferItems.size()))];
}

void WelcomeBackRewardManager::OnPlayerWentOffline() {
    UserSave::SetIsOffline(true);
    // Uses the last server time heard, not the device's clock, so changing the clock does not
    // lengthen the absence.
    UserSave::SetServerTimeWhenWentOffline(UserSave::lastKnownServerTime());
    // A pause or a quit may save before this hears of it, and a phone often ends a paused game without a word.
    SaveManager::Save();
    if (const Ref<INotifications> notifications = Notifications::instance()) {
        // The reminder waits as long as the popup requires: with the default, 72 hours from now by
        // the device's clock.
        const Duration due = Duration::Hours(GetMinHoursOfflineToShowWelcomeBackReward());
        notifications->ScheduleLocalNotification(
            CDateTime::Now() + due, Strings::Get(StringID::WELCOME_BACK_REWARD_NOTIFICATION_TITLE),
            Strings::Get(StringID::WELCOME_BACK_REWARD_NOTIFICATION_MESSAGE), NOTIFICATION_SOUND);
    }
}

void WelcomeBackRewardManager::OnPlayerWentOnline() {
    // Only the first server time after going offline is measured. The stored offline time is not
    // erased, so without this check later server times would be compared with it again and could
    // make the popup due a second time.
    if (!UserSave::isOffline()) {
        return;
    }
    // Going offline before the first server time left nothing to measure from: a new player is not coming back.
    if (UserSave::serverTimeWhenWentOffline() != DateTime::Min()) {
        // An absence of exactly the minimum counts: 72 hours against 72 is due, 71.5 is not. The
        // result overwrites the flag, whatever it was.
        _shouldShowWelcomeBackRewardPopupInThisSession =
            PeriodHasBeenOffline().InHours() >= GetMinHoursOfflineToShowWelcomeBackReward();
    }
    // Cleared even when there was nothing to measure, so that the next offline period starts
    // afresh.
    UserSave::SetIsOffline(false);
}

void WelcomeBackRewardManager::LogError(const std::string& message) {
    QuexDebug::LogError("[WelcomeBackRewardManager] " + message);
}

void WelcomeBackRewardManager::OnOnlineSettingsDownloadResult(bool success) {
    if (!success) {
        OnPlayerWentOffline();
    } else if (DebugSave::useLocalTimeInsteadOfServerTime()) {
        OnPlayerWentOnline();
    }
}

void WelcomeBackRewardManager::OnLastKnownServerTimeChanged() {
    OnPlayerWentOnline();
}

}  // namespace zemlin

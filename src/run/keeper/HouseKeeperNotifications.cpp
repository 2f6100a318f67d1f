// The keeper's reminders: the daily word, a tournament about to end, the daily video and the daily gift.

#include <vector>

#include "ads/VideoAdPrizeManager.h"
#include "data/options/Settings.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Unicode.h"
#include "foundation/time/CDateTime.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/device/DeviceUtility.h"
#include "net/device/notifications/LocalNotificationsManager.h"
#include "net/device/notifications/Notifications.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/EventsSave.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

/// The daily word's reminder comes at this hour of the local day.
constexpr Duration DAILY_WORD_HOUR = Duration::Hours(LocalNotificationsManager::TIME_OF_NOTIFICATION);
/// A word that runs out at the reminder's hour is reminded of an hour before.
constexpr Duration DAILY_WORD_EARLIER = Duration::Hours(1);
/// Added to the word's time left, so that an expiry just before the hour counts as at it.
constexpr Duration DAILY_WORD_EXPIRY_MARGIN = Duration::Minutes(30);

/// How long before a tournament's end its reminder comes.
constexpr Duration TOURNAMENT_REMINDER_LEAD = Duration::Hours(8);
// Reminders come only between these hours of the local day.
constexpr Duration WAKING_HOURS_START = Duration::Hours(9);
// Exclusive: a tournament ending at 05:00 has its reminder at exactly 21:00, and none is sent.
constexpr Duration WAKING_HOURS_END = Duration::Hours(21);

// Added to local midnight, so the reminder follows the player's clock and not UTC.
constexpr Duration DAILY_GIFT_HOUR = Duration::Hours(9);
constexpr Duration ONE_DAY = Duration::Days(1);

/// The Unicode blocks of the scripts that are written right to left, as the pattern names them.
struct ScriptBlock {
    // Code points, with both ends belonging to the block.
    char32_t first;
    char32_t last;
};
constexpr ScriptBlock RIGHT_TO_LEFT_BLOCKS[] = {
    {0x0590, 0x05FF},  // Hebrew
    {0x0600, 0x06FF},  // Arabic
    {0x0700, 0x074F},  // Syriac
    {0x0780, 0x07BF},  // Thaana
};

// Only a value that parses as false switches the reminders off. A missing setting or unreadable
// text leaves them on, so a mistake in the settings can't silence them.
bool RemindersSwitchedOffOnline() {
    std::string text;
    if (!Info::OnlineSettings::instance().TryGetValue(LocalNotificationsManager::ONLINE_SETTING, text)) {
        return false;
    }
    const std::optional<bool> enabled = TryParseBool(text);
    return enabled.has_value() && !*enabled;
}

// Arguments fill the text's placeholders by position, so their order has to match every
// translation of the key.
std::string FormatText(std::string_view key, const std::vector<std::string>& arguments) {
    const std::vector<FormatArgument> list(arguments.begin(), arguments.end());
    return FormatList(Strings::Get(key), list, Strings::cultureInfo());
}

}  // namespace

// Needs both the online switch and the player's own option. The four reminders are then decided
// separately, so one that doesn't apply leaves the others alone. They share a single reading of
// the clock and therefore agree on which day is today.
void HouseKeeper::ScheduleLocalNotificationsIfNecessary() {
    if (RemindersSwitchedOffOnline() || !Settings::optionReminder()) {
        return;
    }
    const DateTime now = CDateTime::Now();
    const std::string title = Strings::Get(StringID::LOCAL_NOTIFICATION_TITLE);

    // Without time left there is no running word to remind of.
    if (const Duration timeLeft = EventsSave::wordHuntTimeLeft(); timeLeft > Duration()) {
        bool todayCompleted = false;
        // The call also fills in todayCompleted, so it has to come before
        // DailyWordNotificationTime uses the flag. A player with no days in a row gets no reminder
        // of the word.
        if (WordHuntManager::instance().GetWordHuntDaysInARow(todayCompleted) >= 1) {
            if (const std::optional<DateTime> at = DailyWordNotificationTime(now, timeLeft, todayCompleted)) {
                ScheduleNotification(*at, title, GetLocalNotificationMessage());
            }
        }
    }

    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        // There may be a manager without a tournament, so both are checked before the end time is
        // read.
        if (const Shared<ITournament> tournament = manager->tournament()) {
            if (const std::optional<DateTime> at = TournamentNotificationTime(now, tournament->officialEndTimeUTC())) {
                ScheduleNotification(
                    *at, title,
                    FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_TOPRUN_ENDING,
                                                    StringID::LOCAL_NOTIFICATION_MESSAGE_TOPRUN_ENDING_PERSONAL));
            }
        }
    }

    // Stands in for the last use in both daily reminders below: a player who installed yesterday
    // and has never seen a video or taken a gift is still reminded.
    const DateTime updated = UserSave::lastTimeAppWasUpdatedOrInstalled();
    if (const std::optional<DateTime> at =
            DailyReminderTime(now, VideoAdPrizeManager::instance().GetLastTimeAVideoForKeysWasSeen(), updated,
                              LocalNotificationsManager::GetNextNotificationTimeForVideos())) {
        ScheduleNotification(
            *at, title,
            FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_DAILY_VIDEO,
                                            StringID::LOCAL_NOTIFICATION_MESSAGE_DAILY_VIDEO_PERSONAL));
    }

    // At 20:00 on Tuesday, a gift given that day puts the reminder at 09:00 on Wednesday. If the
    // last date was Monday, the result is 09:00 on Tuesday, which has passed, and
    // ScheduleNotification drops it.
    if (const std::optional<DateTime> at =
            DailyReminderTime(now, UserSave::dailyGiftLastGiven(), updated, now.Midnight() + DAILY_GIFT_HOUR)) {
        ScheduleNotification(*at, title,
                             FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_DAILY_GIFT,
                                                             StringID::LOCAL_NOTIFICATION_MESSAGE_DAILY_GIFT_PERSONAL));
    }
}

void HouseKeeper::ScheduleNotification(DateTime time, const std::string& title, const std::string& message) {
    // The helpers that work out the times may return one that has already passed, and they rely on
    // this check to discard it.
    if (time <= CDateTime::Now() || DeviceUtility::isKindleDevice()) {
        return;
    }
    if (const Ref<INotifications> notifications = Notifications::instance()) {
        notifications->ScheduleLocalNotification(time, title, message, NOTIFICATION_SOUND);
    }
}

// Uses the personal text only when there is a profile and its name passes the script check;
// otherwise the plain text gets the extra arguments alone.
std::string HouseKeeper::FormatMessageWithNameIfPossible(std::string_view unidentifiedMessageID,
                                                         std::string_view identifiedMessageID,
                                                         std::span<const std::string> extraFormatArgs) {
    const Ref<SocialManager> social = SocialManager::instance();
    if (social->HasFacebookProfile()) {
        std::string name = social->localUserRealName();
        if (!IsWrittenRightToLeft(name)) {
            // The name goes in first and moves the rest along by one. For a reward of 500 coins
            // the plain text gets "500" as argument 0, while the personal one gets the name as 0
            // and "500" as 1. The name is moved from here, so the script check has to come first.
            std::vector<std::string> arguments{std::move(name)};
            arguments.insert(arguments.end(), extraFormatArgs.begin(), extraFormatArgs.end());
            return FormatText(identifiedMessageID, arguments);
        }
    }
    return FormatText(unidentifiedMessageID, {extraFormatArgs.begin(), extraFormatArgs.end()});
}

// The number of words in a row picks the reward, and the reward picks the text: coins with their
// amount, the super box, or one shared text for every other box.
std::string HouseKeeper::GetLocalNotificationMessage() {
    const WordHuntReward reward = WordHuntManager::instance().GetRewardForDay(EventsSave::wordHuntWordsInRow());
    if (reward.type == WordHuntReward::Type::Coins) {
        // An array because the parameter is a span, which does not own its elements; they have to
        // live until the call returns.
        const std::string coins[] = {ToText(reward.coins)};
        return FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_COINS,
                                               StringID::LOCAL_NOTIFICATION_MESSAGE_COINS_PERSONAL, coins);
    }
    if (reward.mysteryBoxType == MysteryBoxType::Super) {
        return FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_SMB,
                                               StringID::LOCAL_NOTIFICATION_MESSAGE_SMB_PERSONAL);
    }
    return FormatMessageWithNameIfPossible(StringID::LOCAL_NOTIFICATION_MESSAGE_MB,
                                           StringID::LOCAL_NOTIFICATION_MESSAGE_MB_PERSONAL);
}

// Compares when the word runs out with the reminder's hour, called 18:00 in the examples here.
// `until` is the time to that hour today and turns negative once it has passed. The result may lie
// in the past, which ScheduleNotification sorts out.
std::optional<DateTime> HouseKeeper::DailyWordNotificationTime(DateTime now, Duration timeLeft, bool todayCompleted) {
    const DateTime base = now.Midnight() + DAILY_WORD_HOUR;
    const Duration until = base - now;
    const DateTime expiry = now + timeLeft + DAILY_WORD_EXPIRY_MARGIN;
    // At 12:00 with 5 h 40 min left, the word ends at 17:40; the margin makes that 18:10, so the
    // hour matches. An unfinished word is then reminded of at 17:00, a finished one at 17:00
    // tomorrow. Only the hour is compared, not the day.
    if (expiry.Hour() == LocalNotificationsManager::TIME_OF_NOTIFICATION) {
        if (todayCompleted) {
            return base + ONE_DAY - DAILY_WORD_EARLIER;
        }
        // With an hour or less to go, the earlier reminder would come too late to be of use.
        if (timeLeft > DAILY_WORD_EARLIER) {
            return base - DAILY_WORD_EARLIER;
        }
        return std::nullopt;
    }
    if (todayCompleted) {
        // At 12:00 with 3 hours left, the finished word ends at 15:00, before the hour, so today's
        // reminder still stands. With 10 hours left it lasts until 22:00, past the hour, and the
        // reminder moves to tomorrow.
        if (timeLeft < until) {
            return base;
        }
        if (timeLeft > until) {
            return base + ONE_DAY;
        }
        // Equal spans don't get this far: the expiry would be 18:30 with the margin, which the
        // hour check above has already caught.
        return std::nullopt;
    }
    // An unfinished word must outlast the hour, and the hour must still be ahead. At 12:00 with 10
    // hours left this gives 18:00; at 19:00 `until` is minus one hour and there is no reminder.
    if (timeLeft > until && until > Duration()) {
        return base;
    }
    return std::nullopt;
}

std::optional<DateTime> HouseKeeper::TournamentNotificationTime(DateTime now, DateTime officialEndTimeUtc) {
    // The tournament's end is an instant in UTC, while the waking hours are the player's.
    const DateTime end = officialEndTimeUtc.ToLocal();
    const DateTime reminder = end - TOURNAMENT_REMINDER_LEAD;
    // Only today and tomorrow are considered. A reminder that falls on any other day gives none
    // for now, and is worked out afresh at the next pause or quit.
    for (const DateTime day : {now.Midnight(), now.Midnight() + ONE_DAY}) {
        if (reminder.Midnight() != day) {
            continue;
        }
        const DateTime wakes = day + WAKING_HOURS_START;
        const DateTime sleeps = day + WAKING_HOURS_END;
        // A tournament ending at 20:00 is reminded of at 12:00, well inside the waking hours.
        if (reminder > wakes && reminder < sleeps) {
            return reminder;
        }
        // An end at 14:00 puts the reminder at 06:00, so it is moved to 09:00. An end at 08:30 is
        // over before the player wakes, so nothing is sent.
        if (reminder < wakes && wakes < end) {
            return wakes;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<DateTime> HouseKeeper::DailyReminderTime(DateTime now, DateTime lastUtc, DateTime updatedUtc,
                                                       DateTime dueToday) {
    const DateTime today = now.Midnight();
    const auto isOn = [&](DateTime day) {
        // Both dates are stored in UTC while `day` is a local midnight. At two hours ahead of UTC,
        // 23:30 becomes 01:30 on the next day, so comparing without the conversion could pick the
        // wrong day.
        return lastUtc.ToLocal().Midnight() == day || updatedUtc.ToLocal().Midnight() == day;
    };
    if (isOn(today - ONE_DAY)) {
        return dueToday;
    }
    if (isOn(today)) {
        return dueToday + ONE_DAY;
    }
    // Neither date is today's or yesterday's, so a player who has been away for longer is not
    // reminded.
    return std::nullopt;
}

bool HouseKeeper::IsWrittenRightToLeft(std::string_view text) {
    // The text is decoded first because the blocks are ranges of code points, while a single such
    // letter takes several bytes in UTF-8. One matching letter is enough, even in an otherwise
    // Latin name; an empty text gives false.
    for (const char32_t character : Unicode::ToUtf32(text)) {
        for (const auto& [first, last] : RIGHT_TO_LEFT_BLOCKS) {
            if (character >= first && character <= last) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace zemlin

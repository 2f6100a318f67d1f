/*
 * Gives typed access to the event fields of the active save game, held in the cloud record, and
 * works out how long the daily word has left. Two values are the exception: the device-time expiry
 * and the popup flag are static members of the class, so they are shared by every caller and a
 * change of save game does not touch them. Time left is computed at each call from an expiry that
 * must have been set before.
 */
#pragma once

#include "foundation/collections/IntMask.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"

namespace zemlin {

/// The weekly hunt, the daily word hunt and limited-time events.
class EventsSave : DataManager {
public:
    // A reference to the record's own list. Indexing a vector does not grow it, so check its size
    // before using a period as an index.
    static std::vector<bool>& hasLoggedWeeklyHuntPeriod() { return cloud().hasLoggedWeeklyHuntPeriod; }
    static void SetHasLoggedWeeklyHuntPeriod(std::vector<bool> value) {
        cloud().hasLoggedWeeklyHuntPeriod = std::move(value);
    }

    // The version and the progress data are stored separately, so setting one does not reset or
    // check the other.
    static std::string weeklyHuntProgressVersion() { return cloud().weeklyHuntProgressVersion; }
    static void SetWeeklyHuntProgressVersion(std::string value) {
        cloud().weeklyHuntProgressVersion = std::move(value);
    }

    static WeeklyHuntProgressData& weeklyHuntProgressData() { return cloud().weeklyHuntProgressData; }
    static void SetWeeklyHuntProgressData(WeeklyHuntProgressData value) {
        cloud().weeklyHuntProgressData = std::move(value);
    }

    static std::vector<bool>& requiredAlternativeHuntPrize() { return cloud().requiredAlternativeHuntPrize; }
    static void SetRequiredAlternativeHuntPrize(std::vector<bool> value) {
        cloud().requiredAlternativeHuntPrize = std::move(value);
    }

    static std::string wordHuntDailyWord() { return cloud().wordHuntDailyWord; }
    static void SetWordHuntDailyWord(std::string value) { cloud().wordHuntDailyWord = std::move(value); }

    static bool wordHuntPayedOut() { return cloud().wordHuntPayedOut; }
    static void SetWordHuntPayedOut(bool value) { cloud().wordHuntPayedOut = value; }

    // Returned as a copy: after changing the mask, pass it to the setter or the record keeps the
    // old one.
    static IntMask wordHuntUnlockedMask() { return cloud().wordHuntUnlockedMask; }
    static void SetWordHuntUnlockedMask(IntMask value) { cloud().wordHuntUnlockedMask = value; }

    // Must be in UTC, because wordHuntTimeLeft subtracts the current UTC time from it.
    static DateTime wordHuntExpireTime() { return cloud().wordHuntExpireTime; }
    static void SetWordHuntExpireTime(DateTime value) { cloud().wordHuntExpireTime = value; }

    static int wordHuntWordsInRow() { return cloud().wordHuntWordsInRow; }
    static void SetWordHuntWordsInRow(int value) { cloud().wordHuntWordsInRow = value; }

    // A day number carries no year, so the same value comes round again a year later.
    static int wordHuntLastPayoutDayOfYear() { return cloud().wordHuntLastPayoutDayOfYear; }
    static void SetWordHuntLastPayoutDayOfYear(int value) { cloud().wordHuntLastPayoutDayOfYear = value; }

    static Shared<CharacterNameEventData> characterNameEventData() { return cloud().characterNameEventData; }
    static void SetCharacterNameEventData(Shared<CharacterNameEventData> value) {
        cloud().characterNameEventData = std::move(value);
    }

    static std::int64_t lastEventID() { return cloud().lastEventID; }
    static void SetLastEventID(std::int64_t value) { cloud().lastEventID = value; }

    // The event times are bare 64-bit numbers, unlike the DateTime fields above. No unit is
    // enforced here, so readers and writers must agree on one.
    static std::int64_t lastTimeAnEventHasBeenTried() { return cloud().lastTimeAnEventHasBeenTried; }
    static void SetLastTimeAnEventHasBeenTried(std::int64_t value) { cloud().lastTimeAnEventHasBeenTried = value; }

    static std::int64_t lastTimeAnEventWasStarted() { return cloud().lastTimeAnEventWasStarted; }
    static void SetLastTimeAnEventWasStarted(std::int64_t value) { cloud().lastTimeAnEventWasStarted = value; }

    static std::string lastEventItemID() { return cloud().lastEventItemID; }
    static void SetLastEventItemID(std::string value) { cloud().lastEventItemID = std::move(value); }

    static std::int64_t lastTimeEventPopupWasForceShown() { return cloud().lastTimeEventPopupWasForceShown; }
    static void SetLastTimeEventPopupWasForceShown(std::int64_t value) {
        cloud().lastTimeEventPopupWasForceShown = value;
    }

    static bool shouldRestoreItemAfterEvent() { return cloud().shouldRestoreItemAfterEvent; }
    static void SetShouldRestoreItemAfterEvent(bool value) { cloud().shouldRestoreItemAfterEvent = value; }

    /// Negative once it has expired.
    static Duration wordHuntTimeLeft() { return wordHuntExpireTime() - CDateTime::UtcNow(); }
    // Negative after the expiry too: with an expiry of 12:00 and a clock at 12:05 it gives minus
    // five minutes.
    static Duration dailyWordDeviceTimeLeft() { return _wordHuntExpireDeviceTime - CDateTime::UtcNow(); }

    /// Not saved.
    static DateTime wordHuntExpireDeviceTime() { return _wordHuntExpireDeviceTime; }
    // Has to be set again after each start of the game, before dailyWordDeviceTimeLeft means
    // anything.
    static void SetWordHuntExpireDeviceTime(DateTime value) { _wordHuntExpireDeviceTime = value; }

    /// Not saved.
    static bool willShowSMBAfterDailyChallenge() { return _willShowSMBAfterDailyChallenge; }
    static void SetWillShowSMBAfterDailyChallenge(bool value) { _willShowSMBAfterDailyChallenge = value; }

private:
    static inline constinit DateTime _wordHuntExpireDeviceTime;
    static inline bool _willShowSMBAfterDailyChallenge = false;
};

}  // namespace zemlin

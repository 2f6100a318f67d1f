/*
 * Opens the gift when the last known server time has passed the stored unlock time, and on a claim
 * moves that time to the coming Saturday.
 */
#include "save/gifts/FacebookWeeklyGiftManager.h"

#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "social/SocialManager.h"

namespace zemlin {

namespace {

constexpr int DAYS_IN_A_WEEK = 7;
constexpr int NOON = 12;

}  // namespace

bool FacebookWeeklyGiftManager::IsGiftAvailable() {
    return PlayerSave::weeklyGiftUnlockTime() < UserSave::lastKnownServerTime() &&
           SocialManager::instance()->facebookIsLoggedIn();
}

void FacebookWeeklyGiftManager::GiftWasClaimed() {
    PlayerSave::SetWeeklyGiftUnlockTime(GetNextUnlockTime());
}

DateTime FacebookWeeklyGiftManager::GetNextUnlockTime() {
    const DateTime saturday = GetNextWeekday(UserSave::lastKnownServerTime(), Weekday::Saturday);
    // One second before noon, because IsGiftAvailable compares with a strict less-than.
    return {saturday.Year(), saturday.Month(), saturday.Day(), NOON - 1, 59, 59, DateKind::Utc};
}

DateTime FacebookWeeklyGiftManager::GetNextWeekday(DateTime startDate, Weekday day) {
    // Adding 7 keeps the remainder within 0 to 6: a difference of -2 becomes 5.
    int days = (static_cast<int>(day) - static_cast<int>(startDate.DayInWeek()) + DAYS_IN_A_WEEK) % DAYS_IN_A_WEEK;
    if (days == 0 && startDate.Hour() >= NOON) {
        days = DAYS_IN_A_WEEK;
    }
    return startDate + Duration::OfTicks(days * Duration::TICKS_PER_DAY);
}

}  // namespace zemlin

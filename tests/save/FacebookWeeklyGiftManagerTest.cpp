/*
 * Checks that claiming the weekly gift locks it until a Saturday at 11:59:59, reckoned from the
 * last known server time, and that it is not available without a login.
 */
#include <gtest/gtest.h>

#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/gifts/FacebookWeeklyGiftManager.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

DateTime March(int day, int hour, int minute = 0, int second = 0) {
    return {2016, 3, day, hour, minute, second, DateKind::Utc};
}

TEST(FacebookWeeklyGiftManager, AClaimLocksTheGiftUntilJustBeforeNoonOnSaturday) {
    TestScene scene;
    DeviceStandIn::Install();
    SaveManager::Init();
    // The 5th and the 12th are Saturdays.
    for (const auto& [claimed, day] :
         {std::pair(March(2, 18), 5), {March(5, 9), 5}, {March(5, 12), 12}, {March(6, 1), 12}}) {
        // At 09:00 on the 5th the same day's noon is still ahead; at 12:00 it has passed, so the
        // lock runs to the 12th.
        UserSave::SetLastKnownServerTime(claimed);
        FacebookWeeklyGiftManager::GiftWasClaimed();
        EXPECT_EQ(PlayerSave::weeklyGiftUnlockTime(), March(day, 11, 59, 59)) << claimed.ToString();
    }

    UserSave::SetLastKnownServerTime(March(13, 0));
    EXPECT_FALSE(FacebookWeeklyGiftManager::IsGiftAvailable()) << "Nobody is logged in.";
}

}  // namespace
}  // namespace zemlin

/*
 * Steps a pinned UTC clock through whole cooldown periods and checks what the static
 * CooldownManager then allows. The limits come from the built-in defaults or from a
 * [video_reward_cooldowns] setting that a SettingsServer publishes, while the used charges live in
 * the cooldowns that AdsSave holds. The tests therefore look at both sides: the manager's answers,
 * and the save after a new setting, a replaced object or a reload. The setting table runs each row
 * in a fresh process, because settings, save and manager are shared state that one row would leave
 * to the next.
 */
#include <gtest/gtest.h>

#include "../settings/SettingsServer.h"
#include "data/cooldowns/CooldownManager.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/AdsSave.h"
#include "save/store/SaveManager.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"

namespace zemlin {

namespace {

const DateTime START(2026, 6, 15, 10, 0, 0, DateKind::Utc);

// The offset counts from START and not from the last call, so Hours(7) followed by Hours(8) moves
// the clock by one hour.
void SetNow(Duration sinceStart) {
    WallClock::Set(START + sinceStart);
}

class CooldownManagerTest : public testing::Test {
protected:
    CooldownManagerTest() {
        WallClock::SetZone("UTC");
        SetNow({});
        SaveManager::Init();
    }

    // As a member it is constructed before the constructor body runs, so it already exists when
    // SaveManager::Init is called.
    SettingsServer server;
};

}  // namespace

TEST_F(CooldownManagerTest, GivesTwoCoinVideosEveryEightHours) {
    EXPECT_TRUE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    CooldownManager::Consume(Cooldowns::COINS_ID);
    SetNow(Duration::Hours(7));
    // The period is anchored to the first charge at 0 h, so this later one does not extend it:
    // both come back at 8 h, not at 15 h.
    CooldownManager::Consume(Cooldowns::COINS_ID);
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    // A charge taken when none is left is ignored, so the count stays at 2.
    CooldownManager::Consume(Cooldowns::COINS_ID);
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 2);

    SetNow(Duration::Hours(8) - Duration::Seconds(1));
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    SetNow(Duration::Hours(8) + Duration::Seconds(1));  // Each read of the stepped clock moves it on a little.
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 2);  // Until the next test.
    // HasCharge is what clears a period that has run out, while GetChargesUsed just reads. The
    // count is 2 before this call and 0 after it, so the order of these three checks matters.
    EXPECT_TRUE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 0);

    // The new period starts with its first charge.
    SetNow(Duration::Hours(20));
    CooldownManager::Consume(Cooldowns::COINS_ID);
    CooldownManager::Consume(Cooldowns::COINS_ID);
    // The first charge at 20 h keeps the period open until 28 h. Fixed windows of eight hours from
    // the start would have ended one at 24 h and given the charges back by now.
    SetNow(Duration::Hours(27));
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    EXPECT_TRUE(CooldownManager::HasCharge(Cooldowns::HEADSTART_ID));
}

TEST_F(CooldownManagerTest, NeverRunsOutOfDoubleCoinVideosAndKnowsNoOtherKinds) {
    for (int view = 0; view < 10; ++view) {
        EXPECT_TRUE(CooldownManager::HasCharge(Cooldowns::DOUBLE_COINS_VIDEO_ID));
        CooldownManager::Consume(Cooldowns::DOUBLE_COINS_VIDEO_ID);
    }
    const CapturedConsole console;
    EXPECT_FALSE(CooldownManager::HasCharge("jetpack"));
    CooldownManager::Consume("jetpack");
    EXPECT_EQ(CooldownManager::GetChargesUsed("jetpack"), 0);
    // Each of the three calls above logs the unknown name once, and none of them creates an entry
    // for it.
    EXPECT_EQ(console.CountOf("[Cooldown] Could not find: jetpack"), 3);
}

TEST_F(CooldownManagerTest, TakesItsLimitsFromTheSettingAndSkipsWhatItCantRead) {
    // An entry reads id:charges:seconds. Minus one charge means no limit, and zero means never. An
    // entry is skipped for a wrong number of fields, an empty id or a number that is not whole,
    // and for negative seconds. The long row skips five: x, two fields, four fields, no id, and
    // the empty piece after the last comma; coins:5:60 still counts. Where no entry can be read,
    // coins keep their default of 2.
    const struct {
        const char* setting;
        const char* id;
        int charges;  ///< That a new player can use at once.
        int skipped;
    } cases[] = {
        {"coins:3:14400", "coins", 3, 0},
        {"  coins:3:14400 ,hoverboard:1:60", "hoverboard", 1, 0},
        {"headstart:0:60", "headstart", 0, 0},
        {"jetpack:4:60", "jetpack", 4, 0},
        {"score_booster:-1:0", "score_booster", 10, 0},
        {"coins:x:60,coins:3,coins:3:60:1,:3:60,coins:5:60,", "coins", 5, 5},
        {"coins:1.5:60,coins:3:1e3", "coins", 2, 2},
        {"coins:3:-60", "coins", 2, 1},
    };
    for (const auto& [setting, id, charges, skipped] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(setting);
            SettingsServer freshServer;
            SaveManager::Init();
            // Capturing starts before the setting is published, so that no message about a skipped
            // entry is missed.
            const CapturedConsole console;
            freshServer.Publish(std::string("[video_reward_cooldowns] ") + setting);
            EXPECT_FALSE(Info::OnlineSettings::instance().isDownloading());
            int used = 0;
            // The cap of 10 ends the loop for a kind without a limit, which is why the row with -1
            // expects 10.
            for (; used < 10 && CooldownManager::HasCharge(id); ++used) {
                CooldownManager::Consume(id);
            }
            EXPECT_EQ(used, charges);
            EXPECT_EQ(console.CountOf("[CooldownManager] Skipped the entry"), skipped);
        });
    }
}

TEST_F(CooldownManagerTest, ASettingKeepsTheChargesThatWereUsed) {
    CooldownManager::Consume(Cooldowns::COINS_ID);
    // The new limits are merged into the running cooldown: the one charge already used still
    // counts, so a single further one reaches the limit of 2.
    server.Publish("[video_reward_cooldowns] coins:2:60");
    SetNow(Duration::Seconds(30));
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 1);
    CooldownManager::Consume(Cooldowns::COINS_ID);
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    SetNow(Duration::Seconds(61));  // The period began with the first charge, before the setting came.
    EXPECT_TRUE(CooldownManager::HasCharge(Cooldowns::COINS_ID));

    // The result is dropped. The call is there so that headstart is used once before the save is
    // read, and the text then lists just the two kinds asked about so far. Its default period of
    // 28800 seconds is eight hours.
    CooldownManager::HasCharge(Cooldowns::HEADSTART_ID);
    EXPECT_EQ(AdsSave::cooldowns()->AsString(), "coins:2:60, headstart:2:28800");

    server.Publish("[other] 1");  // A setting that is gone leaves the limits as they were.
    CooldownManager::Consume(Cooldowns::COINS_ID);
    CooldownManager::Consume(Cooldowns::COINS_ID);
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
}

TEST_F(CooldownManagerTest, AppliesTheSettingToEachSaveThatIsLoaded) {
    server.Publish("[video_reward_cooldowns] coins:1:60");
    CooldownManager::Consume(Cooldowns::COINS_ID);
    ASSERT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    SaveManager::Save();

    AdsSave::SetCooldowns(MakeShared<Cooldowns>());  // As a cloud copy that replaces this one brings.
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 0);
    // One charge is enough to use up the new object, which shows that the published limit of 1
    // reached it; the default of 2 would leave one.
    CooldownManager::Consume(Cooldowns::COINS_ID);
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
    EXPECT_EQ(AdsSave::cooldowns()->Get(Cooldowns::COINS_ID)->usedCharges, 1);

    SaveManager::Load();
    EXPECT_EQ(CooldownManager::GetChargesUsed(Cooldowns::COINS_ID), 1);
    EXPECT_FALSE(CooldownManager::HasCharge(Cooldowns::COINS_ID));
}

}  // namespace zemlin

/*
 * Checks the score multiplier as a formula and as an event. The level from the mission set is
 * clamped first, the run's boosts are added to it, and double score then doubles the whole sum.
 * Those inputs are set through static calls and the GameStats singleton, so a test that depends on
 * one has to set it itself. The raw multiplier is the clamped level alone.
 */
#include <gtest/gtest.h>

#include "data/score/ScoreMultiplierInfo.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "run/stats/GameStats.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

class ScoreMultiplier : public testing::Test {
protected:
    ScoreMultiplier() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    TestScene scene;
};

// The clamp acts on the mission set plus one and holds it within 1 to 30, so 500 gives 30 and -4
// gives 1. The last row adds 30 + 5 for the character day + 7 for tier 3 + 10, which makes 52, and
// doubles it to 104.
TEST_F(ScoreMultiplier, AddsTheRunsBoostsToTheClampedMissionSetLevel) {
    const struct {
        int missionSet;
        bool characterDay;
        bool booster;
        int boosterTier;
        bool plusTen;
        bool doubleScore;
        int multiplier;
        int raw;
    } cases[] = {
        {0, false, false, 0, false, false, 1, 1},     {29, false, false, 0, false, false, 30, 30},
        {500, false, false, 0, false, false, 30, 30}, {-4, false, false, 0, false, false, 1, 1},
        {2, true, true, 2, false, true, 28, 3},       {0, false, true, 0, false, false, 6, 1},
        {0, false, true, 1, false, false, 6, 1},      {0, false, true, 3, false, false, 8, 1},
        {0, false, false, 3, false, false, 1, 1},  // A tier counts only while a booster is active.
        {4, false, false, 0, true, false, 15, 5},     {29, true, true, 3, true, true, 104, 30},
    };
    // Sets all six inputs for each row, since a boost left on by the row before would add to this
    // one's sum.
    for (const auto& row : cases) {
        PlayerSave::SetCurrentMissionSet(row.missionSet);
        GameStats::Instance().SetCharacterDayEventActivated(row.characterDay);
        GameStats::Instance().SetScoreBoosterActivated(row.booster);
        GameStats::Instance().SetScoreBoosterTier(row.boosterTier);
        PlusMultiplier::SetPlusMultiplierEnabled(row.plusTen);
        DoubleScoreMultiplier::SetDoubleScoreActive(row.doubleScore);
        EXPECT_EQ(ScoreMultiplierInfo::scoreMultiplier(), row.multiplier) << row.missionSet << " " << row.boosterTier;
        EXPECT_EQ(ScoreMultiplierInfo::rawMultiplier(), row.raw) << row.missionSet;
    }
}

TEST_F(ScoreMultiplier, AnnouncesEachChangeOfWhatItAdds) {
    // Starts from a known state: were double score already active, turning it on below would be no
    // change and the count would fall short of 4.
    DoubleScoreMultiplier::SetDoubleScoreActive(false);
    const auto changes = scene.Record(ScoreMultiplierInfo::onScoreMultiplierChanged);
    GameStats::Instance().SetCharacterDayEventActivated(true);
    GameStats::Instance().SetScoreBoosterTier(2);
    PlusMultiplier::SetPlusMultiplierEnabled(true);
    DoubleScoreMultiplier::SetDoubleScoreActive(true);
    DoubleScoreMultiplier::SetDoubleScoreActive(true);  // No change, so nothing to announce.
    EXPECT_EQ(changes.Count(), 4);
}

}  // namespace
}  // namespace zemlin

/*
 * Turns a constant table into two parallel arrays, ids and missions, built once and then shared
 * through Instance(). Position n means the same achievement in both arrays, and it is also the
 * number by which PlayerSave is asked for progress. Row order is therefore part of the contract:
 * moving a row makes its progress be read under another number.
 */
#include "meta/missions/Achievements.h"

#include "data/catalogues/Characters.h"
#include "engine/runtime/FirstUse.h"
#include "save/facades/PlayerSave.h"

namespace zemlin {

namespace {

struct Row {
    const char* id;
    MissionType type;
    int goal;
};

using enum MissionType;

/// The zivudo achievement's goal comes from the character catalogue.
constexpr int PRICE_OF_ZIVUDO = -1;

// clang-format off
constexpr Row TABLE[Achievements::ACHIEVEMENT_COUNT] = {
    {"Banker", EarnCoin, 50000},
    {"MagneticCenter", CoinsWithMagnet, 2000},
    {"Score_400000_points.", ScoreSingleRun, 400000},
    {"OverwhelmingPower", Powerups, 100},
    {"Simon_says_jump", GuardJump, 100},
    {"ABC", Letters, 26},
    {"Happy_Birthday", MysteryBoxes, 25},
    {"Boxing_day", BuyMysterybox, 10},
    {"Welcome_back", DailyQuests, 10},
    {"One_legged", BumpBarrier, 50},
    {"Batter_Up", HoverBoard, 40},
    {"Halfpipe", HoverBoardExpire, 20},
    {"ItsABird", JetpackSingleRun, 5},
    {"Attractive", MagnetsSingleRun, 6},
    {"pussinboots", SuperSneakersSingleRun, 6},
    {"DoubleorNothing", DoubleMultiplierSingleRun, 6},
    {"AllMissionsCompleted", ReachMissionSet, 29},
    {"Elite", HaveUpgrades, 20},
    {"FullThrottle", HaveHeadStartLarge, 10},
    {"TrickyTreasure", NoCoinsWithoutScore, 30000},
    {"MeepMeep", Headstart, 15},
    {"UnlockKing", HaveKing, 1},
    {"GothGirl", HaveLucy, 1},
    {"UnlockNinja", HaveNinja, 1},
    {"UnlockFrank", HaveFrank, 1},
    {"FoxyCleopatra", HaveFrizzy, 1},
    {"BestFriends", PokeFriend, 10},
    {"AllTrophiesCollected", HaveTrophiesFirstAchievements, 8},
    {"HaveChar11", HaveTag, 1},
    {"HaveChar12", HaveTasha, 1},
    {"HaveChar13", HaveZoe, 1},
    {"HaveChar14", HaveBrody, 1},
    {"HaveChar15", HavePrinceK, 1},
    {"FacebookLoggedIn", FacebookLoggedIn, 1},
    {"LandOnTrain", LandOnTrainInRow, 15},
    {"ActivePowerUps", ActivePowerups, 3},
    {"MissionSetSingleRun", MissionSetSingleRun, 2},
    {"ScoreWithoutPowerups", NoPowerUpsWithoutScore, 200000},
    {"HoverBoardMaster", HoverBoardExpireSingleRun, 6},
    {"MysteryBoxGrandPrize", MysteryBoxGrandPrize, 1},
    {"HaveZivudo", HaveZivudo, PRICE_OF_ZIVUDO},
};
// clang-format on

struct State {
    Achievements table;
};

// `constinit` makes the compiler reject any run-time initialisation of the holder itself, so it
// does not depend on the order in which static objects are set up.
constinit FirstUse<State> state;

}  // namespace

Achievements::Achievements() {
    for (int index = 0; index < ACHIEVEMENT_COUNT; ++index) {
        const Row& row = TABLE[index];
        _achievementIds[index] = row.id;
        // Only the HaveZivudo row carries the marker; the other goals pass through as written.
        // Building this table reads the character catalogue, so that catalogue must not need this
        // table while it is being built.
        const int goal =
            row.goal == PRICE_OF_ZIVUDO ? Characters::characterData().at(CharacterId::zivudo).Price : row.goal;
        _achievementArray[index] = {row.type, goal};
    }
}

const Achievements& Achievements::Instance() {
    return state->table;
}

// A linear scan over the 41 entries. The kinds in the table are all different at present, so the
// first match is the only one.
int Achievements::GetAchievementIndexInArray(MissionType type) const {
    for (int index = 0; index < ACHIEVEMENT_COUNT; ++index) {
        if (_achievementArray[index].type == type) {
            return index;
        }
    }
    return -1;
}

int Achievements::GetNumberOfHoverboardsUsed() {
    const int index = Instance().GetAchievementIndexInArray(MissionType::HoverBoard);
    // HoverBoard stands at index 10, the "Batter_Up" row. Without such a row the answer is 0, and
    // -1 is not passed on to the save.
    return index == -1 ? 0 : PlayerSave::GetAchievementProgress(index);
}

}  // namespace zemlin

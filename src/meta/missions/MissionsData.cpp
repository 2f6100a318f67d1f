/*
 * Holds the missions' fixed content: the story and repeatable sets, a template for each kind, the
 * lists of changed and inserted sets, and the skip prices. The sets and the change lists are
 * compile-time arrays handed out as spans. The templates, the inserted sets and the skip prices
 * live in one Catalogue, built as a whole when an accessor first needs it. A mission carries only
 * a kind and a goal; its texts and completion rules are found by looking the kind up in the
 * templates, so a kind used in a set must have a row there.
 */
#include "meta/missions/MissionsData.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

// Template flags.
constexpr unsigned Plain = 0;
// Each flag is a separate bit, so a row can combine them with | and MakeTemplate can test them one
// by one: SingleRun | CompleteIfLess is 3, SingleRun | ResetDuringRun is 9.
constexpr unsigned SingleRun = 1;
// Carried by TimeDeath alone, where the goal is an upper bound: with a goal of 10, a value of 9
// completes the mission and 10 does not.
constexpr unsigned CompleteIfLess = 2;
// Carried by GetExactlyAmountOfCoins alone: with a goal of 300, neither 299 nor 301 completes it.
constexpr unsigned CompleteIfEqual = 4;
// Each row that has this flag also has SingleRun, since the progress it clears belongs to one run.
constexpr unsigned ResetDuringRun = 8;

// The source form of a template, limited to plain values so that the table can be constexpr.
// MakeTemplate expands a row into a MissionTemplate with its strings.
struct TemplateRow {
    MissionType type;
    // Several kinds may share one deed and differ in flags and text. In R15, BumpBarrier and
    // BumpBarrierSingleRun both name MissionTarget::BumpBarrier: one counts across runs, the other
    // within a single run.
    MissionTarget missionTarget;
    unsigned flags;
    const char* description;  ///< Null for the kinds that only achievements use.
};

using enum MissionType;

// clang-format off
constexpr MissionsData::MissionSet STORYLINE[] = {
    {{{EarnCoin, 500}, {ScoreSingleRun, 1000}, {Powerups, 2}}},
    {{{EarnCoinSingleRun, 200}, {Jump, 20}, {SuperSneakers, 2}}},
    {{{Tokens, 2}, {Roll, 30}, {SpendCoin, 2000}}},
    {{{DailyQuests, 1}, {DodgeBarriers, 20}, {ScoreSingleRun, 6000}}},
    {{{EarnCoin, 2500}, {JumpSingleRun, 30}, {BuyMysterybox, 1}}},
    {{{HoverBoard, 1}, {Magnets, 5}, {BeatOwnHighscore, 1}}},
    {{{Jetpack, 2}, {CoinsWithJetpack, 50}, {Headstart, 1}}},
    {{{BumpTrainSingleRun, 3}, {CoinsWithMagnet, 40}, {TimeDeath, 10}}},
    {{{HoverBoardExpire, 1}, {MysteryBoxes, 2}, {RollSingleRun, 30}}},
    {{{ScoreSingleRun, 20000}, {Powerups, 12}, {JumpTrain, 2}}},
    {{{NoCoinsWithoutScore, 4000}, {RollCenter, 50}, {EarnCoin, 5000}}},
    {{{DailyQuests, 2}, {DodgeBarriers, 40}, {SuperSneakers, 5}}},
    {{{ScoreBooster, 4}, {CoinsWithMagnet, 160}, {MagnetsSingleRun, 2}}},
    {{{PickUpPowerJumpers, 4}, {RollSingleRun, 40}, {EarnCoinSingleRun, 400}}},
    {{{Score, 100000}, {Jetpack, 5}, {BumpLightSignal, 12}}},
    {{{DailyQuests, 3}, {SuperSneakersSingleRun, 3}, {JumpTrain, 4}}},
    {{{ScoreSingleRun, 50000}, {SpendCoin, 4000}, {Magnets, 15}}},
    {{{JetpackSingleRun, 2}, {BumpTrainSingleRun, 6}, {HoverBoardExpire, 3}}},
    {{{PickupKeys, 3}, {MagnetsSingleRun, 3}, {Tokens, 5}}},
    {{{Score, 250000}, {JumpSingleRun, 40}, {PickUpPowerJumpersSingleRun, 4}}},
    {{{BumpBarrier, 15}, {BuyMysterybox, 3}, {CoinsWithMagnet, 240}}},
    {{{DodgeBarriers, 80}, {SpendCoin, 8000}, {SuperSneakersSingleRun, 4}}},
    {{{EarnCoinWithoutTouchingGround, 50}, {JumpTrain, 10}, {Jetpack, 15}}},
    {{{CollectCoinsWithPowerJumper, 500}, {RollCenter, 200}, {DailyQuests, 4}}},
    {{{EarnCoin, 15000}, {ScoreSingleRun, 120000}, {JumpTrainSingleRun, 3}}},
    {{{RollSingleRun, 50}, {Score, 500000}, {NoCoinsWithoutScore, 12000}}},
    {{{Tokens, 10}, {BuyMysterybox, 6}, {BumpLightSignal, 20}}},
    {{{JumpSingleRun, 50}, {HoverBoard, 12}, {HoverBoardExpire, 4}}},
    {{{EarnCoinSingleRun, 750}, {BumpBarrier, 25}, {ScoreSingleRun, 250000}}},
};

// The R numbers count from 1, while the span handed out is indexed from 0, so R1 is element 0 and
// R44 is element 43. Position is a set's only identity here. Putting a row in the middle shifts
// the sets after it, and the hand-written positions in INSERTED_IN_VERSION_1 would then point at
// other sets.
constexpr MissionsData::MissionSet REPEATABLE[] = {
    {{{JumpTrainSingleRun, 4}, {JetpackSingleRun, 3}, {CoinsWithMagnet, 1200}}},  // R1
    {{{ActivePowerups, 3}, {ScoreBooster, 5}, {CollectCoinsLeftLane, 1500}}},  // R2
    {{{DodgeBarriersSingleRun, 30}, {MagnetsSingleRun, 5}, {Headstart, 10}}},  // R3
    {{{TimeDeath, 5}, {SpendKeys, 4}, {RollLeft, 400}}},  // R4
    {{{OneOfEachPowerup, 5}, {EarnCoinWithoutTouchingGround, 100}, {CollectCoinsRightLane, 1500}}},  // R5
    {{{HoverBoardExpireSingleRun, 4}, {DoubleMultiplierSingleRun, 4}, {DailyQuestInRow, 3}}},  // R6
    {{{GetExactlyAmountOfCoins, 300}, {SkipMission, 1}, {ScoreWithScorebooster, 2000000}}},  // R7
    {{{BumpBush, 5}, {MysteryBoxes, 10}, {Roll, 300}}},  // R8
    {{{GetExactlyAmountOfCoins, 512}, {PickUpPowerJumpersSingleRun, 5}, {PickupKeysSingleRun, 3}}},  // R9
    {{{StayInOneLane, 30}, {Jetpack, 20}, {CoinsWithJetpack, 2000}}},  // R10
    {{{JumpSingleRun, 70}, {SuperSneakersSingleRun, 5}, {NoPowerUpsWithoutScore, 120000}}},  // R11
    {{{MagnetsSingleRun, 5}, {RollSingleRun, 100}, {PickupKeys, 5}}},  // R12
    {{{StayInOneLane, 20}, {BumpTrainSingleRun, 12}, {SpendCoin, 9000}}},  // R13
    {{{ScoreSingleRun, 300000}, {NoJumpsWithoutScore, 25000}, {Score, 5000000}}},  // R14
    {{{BumpBarrier, 40}, {BumpBarrierSingleRun, 4}, {Jump, 300}}},  // R15
    {{{GetExactlyAmountOfCoins, 200}, {CollectCoinsCenterLane, 1500}, {NoPowerUpsWithoutScore, 120000}}},  // R16
    {{{EarnCoinSingleRun, 800}, {OneOfEachPowerup, 5}, {Letters, 12}}},  // R17
    {{{JumpTrain, 50}, {NoCoinsWithoutScore, 10000}, {CollectCoinsWithPowerJumper, 200}}},  // R18
    {{{RollSingleRun, 70}, {BuyMysterybox, 10}, {EarnCoin, 20000}}},  // R19
    {{{LandOnTrainInRow, 10}, {NoRollsWithoutScore, 25000}, {DodgeBarriers, 150}}},  // R20
    {{{SpendKeys, 5}, {Magnets, 20}, {PickupKeys, 10}}},  // R21
    {{{HoverBoard, 20}, {HoverBoardExpire, 8}, {Powerups, 50}}},  // R22
    {{{BumpLightSignalSingleRun, 5}, {RollCenter, 200}, {BumpLightSignal, 40}}},  // R23
    {{{OneOfEachPowerup, 5}, {DoubleMultiplierSingleRun, 5}, {NoPowerUpsWithoutScore, 140000}}},  // R24
    {{{Headstart, 5}, {BumpBarrierSingleRun, 8}, {EarnCoinWithoutTouchingGround, 200}}},  // R25
    {{{Jetpack, 12}, {JetpackSingleRun, 4}, {Headstart, 12}}},  // R26
    {{{BumpTrainSingleRun, 18}, {CollectCoinsWithPowerJumper, 300}, {ActivePowerups, 4}}},  // R27
    {{{EarnCoinSingleRun, 1000}, {CoinsWithMagnet, 1500}, {EarnCoin, 20000}}},  // R28
    {{{Jump, 400}, {SuperSneakers, 20}, {NoJumpsWithoutScore, 70000}}},  // R29
    {{{HoverBoardExpireSingleRun, 5}, {BuyMysterybox, 10}, {SpendCoin, 12000}}},  // R30
    {{{ScoreBooster, 5}, {RollCenter, 100}, {Score, 3000000}}},  // R31
    {{{StayInOneLane, 30}, {MagnetsSingleRun, 5}, {Magnets, 20}}},  // R32
    {{{DoubleMultiplierSingleRun, 6}, {LandOnTrainInRow, 12}, {BeatOwnHighscore, 1}}},  // R33
    {{{NoJumpsWithoutScore, 30000}, {NoRollsWithoutScore, 30000}, {NoPowerUpsWithoutScore, 160000}}},  // R34
    {{{MysteryBoxes, 10}, {PickupKeysSingleRun, 2}, {DailyQuests, 3}}},  // R35
    {{{RollRight, 100}, {PickUpPowerJumpersSingleRun, 4}, {ScoreWithScorebooster, 1000000}}},  // R36
    {{{LandOnTrainInRow, 12}, {HoverBoardExpireSingleRun, 10}, {Powerups, 40}}},  // R37
    {{{GetExactlyAmountOfCoins, 200}, {EarnCoinWithoutTouchingGround, 300}, {PickUpPowerJumpers, 10}}},  // R38
    {{{BumpBarrierSingleRun, 6}, {BuyMysterybox, 15}, {Letters, 15}}},  // R39
    {{{NoCoinsWithoutScore, 16000}, {NoRollsWithoutScore, 32000}, {CoinsWithMagnet, 4000}}},  // R40
    {{{JumpSingleRun, 90}, {DodgeBarriersSingleRun, 40}, {DodgeBarriers, 200}}},  // R41
    {{{BumpLightSignalSingleRun, 8}, {MysteryBoxes, 12}, {Roll, 400}}},  // R42
    {{{HoverBoard, 30}, {HoverBoardExpireSingleRun, 8}, {CoinsWithJetpack, 3000}}},  // R43
    {{{SuperSneakers, 24}, {SuperSneakersSingleRun, 6}, {DailyQuests, 4}}},  // R44
};

// One row for each kind; the order of rows does not matter to a lookup by kind. A description that
// is not null must end in "_DESCRIPTION", because the other three text keys are derived from it. A
// kind used in a mission set needs a description as well, or its mission would have empty text
// keys.
constexpr TemplateRow TEMPLATES[] = {
    {none, MissionTarget::none, Plain, nullptr},
    {EarnCoin, MissionTarget::EarnCoin, Plain, "MISSION_EARNCOIN_DESCRIPTION"},
    {EarnCoinSingleRun, MissionTarget::EarnCoin, SingleRun, "MISSION_EARNCOIN_SINGLERUN_DESCRIPTION"},
    {SpendCoin, MissionTarget::SpendCoin, Plain, "MISSION_SPENDCOIN_DESCRIPTION"},
    {Score, MissionTarget::Score, Plain, "MISSION_SCORE_DESCRIPTION"},
    {JumpTrain, MissionTarget::JumpTrain, Plain, "MISSION_JUMPTRAIN_DESCRIPTION"},
    {JumpTrainSingleRun, MissionTarget::JumpTrain, SingleRun, "MISSION_JUMPTRAIN_SINGLERUN_DESCRIPTION"},
    {Jump, MissionTarget::Jump, Plain, "MISSION_JUMP_DESCRIPTION"},
    {JumpSingleRun, MissionTarget::Jump, SingleRun, "MISSION_JUMP_SINGLERUN_DESCRIPTION"},
    {Roll, MissionTarget::Roll, Plain, "MISSION_ROLL_DESCRIPTION"},
    {RollSingleRun, MissionTarget::Roll, SingleRun, "MISSION_ROLL_SINGLERUN_DESCRIPTION"},
    {RollLeft, MissionTarget::RollLeft, Plain, "MISSION_ROLL_LEFT_DESCRIPTION"},
    {RollCenter, MissionTarget::RollCenter, Plain, "MISSION_ROLL_CENTER_DESCRIPTION"},
    {RollRight, MissionTarget::RollRight, Plain, "MISSION_ROLL_RIGHT_DESCRIPTION"},
    {RollUnderBarriers, MissionTarget::RollUnderBarriers, Plain, "MISSION_ROLL_UNDERBARRIERS_DESCRIPTION"},
    {JumpBarriers, MissionTarget::JumpBarriers, Plain, "MISSION_JUMP_BARRIERS_DESCRIPTION"},
    {DieToTrain, MissionTarget::DieToTrain, Plain, "MISSION_DIETOTRAIN_DESCRIPTION"},
    {Jetpack, MissionTarget::Jetpack, Plain, "MISSION_JETPACK_DESCRIPTION"},
    {JetpackSingleRun, MissionTarget::Jetpack, SingleRun, "MISSION_JETPACK_SINGLERUN_DESCRIPTION"},
    {SuperSneakers, MissionTarget::SuperSneakers, Plain, "MISSION_SUPERSNEAKERS_DESCRIPTION"},
    {SuperSneakersSingleRun, MissionTarget::SuperSneakers, SingleRun, "MISSION_SUPERSNEAKERS_SINGLERUN_DESCRIPTION"},
    {Letters, MissionTarget::Letters, Plain, "MISSION_LETTERS_DESCRIPTION"},
    {Magnets, MissionTarget::Magnets, Plain, "MISSION_MAGNETS_DESCRIPTION"},
    {MagnetsSingleRun, MissionTarget::Magnets, SingleRun, "MISSION_MAGNETS_SINGLERUN_DESCRIPTION"},
    {MysteryBoxes, MissionTarget::MysteryBoxes, Plain, "MISSION_MYSTERYBOXES_DESCRIPTION"},
    {BeatFriends, MissionTarget::BeatFriends, Plain, "MISSION_BEATFRIENDS_DESCRIPTION"},
    {BeatFriendsSingleRun, MissionTarget::BeatFriends, SingleRun, "MISSION_BEATFRIENDS_SINGLERUN_DESCRIPTION"},
    {DailyQuests, MissionTarget::DailyQuests, Plain, "MISSION_DAILYQUESTS_DESCRIPTION"},
    {Tokens, MissionTarget::Tokens, Plain, "MISSION_TOKENS_DESCRIPTION"},
    {DodgeBarriers, MissionTarget::DodgeBarriers, Plain, "MISSION_DODGE_BARRIERS_DESCRIPTION"},
    {CrashBarriers, MissionTarget::CrashBarriers, Plain, "MISSION_CRASH_BARRIERS_DESCRIPTION"},
    {CrashBarriersSingleRun, MissionTarget::CrashBarriers, SingleRun, "MISSION_CRASH_BARRIERS_SINGLERUN_DESCRIPTION"},
    {CrashTrains, MissionTarget::CrashTrains, Plain, "MISSION_CRASH_TRAINS_DESCRIPTION"},
    {BumpTrainSingleRun, MissionTarget::BumpTrain, SingleRun, "MISSION_CRASH_TRAINS_SINGLERUN_DESCRIPTION"},
    {Powerups, MissionTarget::Powerups, Plain, "MISSION_POWERUPS_DESCRIPTION"},
    {Headstart, MissionTarget::Headstart, Plain, "MISSION_HEADSTART_DESCRIPTION"},
    {CoinsWithMagnet, MissionTarget::CoinsWithMagnet, Plain, "MISSION_COINS_WITH_MAGNET_DESCRIPTION"},
    {BuyMysterybox, MissionTarget::BuyMysterybox, Plain, "MISSION_BUY_MISTERYBOX_DESCRIPTION"},
    {CollectCoinPouch, MissionTarget::CollectCoinPouch, Plain, "MISSION_COLLECTCOIN_POUCH_DESCRIPTION"},
    {TimeDeath, MissionTarget::TimeDeath, SingleRun | CompleteIfLess, "MISSION_TIMEDEATH_DESCRIPTION"},
    {BumpTrain, MissionTarget::BumpTrain, Plain, "MISSION_BUMP_TRAIN_DESCRIPTION"},
    {BumpBush, MissionTarget::BumpBush, Plain, "MISSION_BUMP_BUSH_DESCRIPTION"},
    {BumpLightSignal, MissionTarget::BumpLightSignal, Plain, "MISSION_BUMP_LIGHTSIGNAL_DESCRIPTION"},
    {BumpBarrier, MissionTarget::BumpBarrier, Plain, "MISSION_BUMP_BARRIER_DESCRIPTION"},
    {ScoreSingleRun, MissionTarget::Score, SingleRun, "MISSION_SCORE_SINGLERUN_DESCRIPTION"},
    {HoverBoard, MissionTarget::HoverBoard, Plain, "MISSION_HOVERBOARD_DESCRIPTION"},
    {HoverBoardExpire, MissionTarget::HoverBoardExpire, Plain, "MISSION_HOVERBOARD_EXPIRE_DESCRIPTION"},
    {NoCoinsWithoutScore, MissionTarget::NoCoinsWithoutScore, SingleRun | ResetDuringRun, "MISSION_NOCOINS_WITHOUTSCORE_DESCRIPTION"},
    {DoubleMultiplierSingleRun, MissionTarget::DoubleMultiplier, SingleRun, "MISSION_DOUBLE_MULTIPLIER_SINGLERUN_DESCRIPTION"},
    {ReachMissionSet, MissionTarget::ReachMissionSet, Plain, nullptr},
    {GuardJump, MissionTarget::GuardJump, Plain, nullptr},
    {HaveUpgrades, MissionTarget::HaveUpgrades, Plain, nullptr},
    {HaveHeadStartLarge, MissionTarget::HaveHeadStartLarge, Plain, nullptr},
    {HaveTrophiesFirstAchievements, MissionTarget::HaveTrophiesFirstAchievements, Plain, nullptr},
    {HaveKing, MissionTarget::HaveKing, Plain, nullptr},
    {HaveLucy, MissionTarget::HaveLucy, Plain, nullptr},
    {HaveNinja, MissionTarget::HaveNinja, Plain, nullptr},
    {HaveFrank, MissionTarget::HaveFrank, Plain, nullptr},
    {HaveFrizzy, MissionTarget::HaveFrizzy, Plain, nullptr},
    {PokeFriend, MissionTarget::PokeFriend, Plain, "MISSION_POKE_ONE_FRIEND_DESCRIPTION"},
    {HaveTag, MissionTarget::HaveTag, Plain, nullptr},
    {HaveTasha, MissionTarget::HaveTasha, Plain, nullptr},
    {HaveZoe, MissionTarget::HaveZoe, Plain, nullptr},
    {HaveBrody, MissionTarget::HaveBrody, Plain, nullptr},
    {HavePrinceK, MissionTarget::HavePrinceK, Plain, nullptr},
    {HaveZivudo, MissionTarget::HaveZivudo, Plain, nullptr},
    {DodgeBarriersSingleRun, MissionTarget::DodgeBarriers, SingleRun, "MISSION_DODGEBARRIERS_SINGLERUN_DESCRIPTION"},
    {HoverBoardExpireSingleRun, MissionTarget::HoverBoardExpire, SingleRun, "MISSION_HOVERBOARD_EXPIRE_SINGLERUN_DESCRIPTION"},
    {BumpBarrierSingleRun, MissionTarget::BumpBarrier, SingleRun, "MISSION_BUMPBARRIER_SINGLERUN_DESCRIPTION"},
    {BumpLightSignalSingleRun, MissionTarget::BumpLightSignal, SingleRun, "MISSION_BUMP_LIGHTSIGNAL_SINGLERUN_DESCRIPTION"},
    {FacebookLoggedIn, MissionTarget::FacebookLoggedIn, Plain, nullptr},
    {MysteryBoxGrandPrize, MissionTarget::MysteryBoxGrandPrize, Plain, nullptr},
    {MissionSetSingleRun, MissionTarget::MissionSet, SingleRun, nullptr},
    {ActivePowerups, MissionTarget::ActivePowerups, Plain, "MISSION_ACTIVE_POWERUPS_DESCRIPTION"},
    {LandOnTrainInRow, MissionTarget::LandOnTrainInRow, Plain, "MISSION_JUMPONTRAIN_INROW_DESCRIPTION"},
    {StayInOneLane, MissionTarget::StayInOneLane, SingleRun | ResetDuringRun, "MISSION_STAYIN_ONELINE_DESCRIPTION"},
    {DailyQuestInRow, MissionTarget::DailyQuestInRow, Plain, "MISSION_DAILYQUEST_INROW_DESCRIPTION"},
    {NoJumpsWithoutScore, MissionTarget::NoJumpsWithoutScore, SingleRun | ResetDuringRun, "MISSION_NOJUMPS_WITHOUT_SCORE_DESCRIPTION"},
    {NoRollsWithoutScore, MissionTarget::NoRollsWithoutScore, SingleRun | ResetDuringRun, "MISSION_NOROLLS_WITHOUT_SCORE_DESCRIPTION"},
    {NoPowerUpsWithoutScore, MissionTarget::NoPowerUpsWithoutScore, SingleRun | ResetDuringRun, "MISSION_NOPOWERUPS_WITHOUT_SCORE_DESCRIPTION"},
    {OneOfEachPowerup, MissionTarget::OneOfEachPowerup, SingleRun, "MISSION_ONE_OF_EACH_POWERUP_DESCRIPTION"},
    {ScoreBooster, MissionTarget::ScoreBooster, Plain, "MISSION_SCOORE_BOOSTER_DESCRIPTION"},
    {BeatOwnHighscore, MissionTarget::BeatOwnHighscore, Plain, "MISSION_BEATOWN_HIGHSCORE_DESCRIPTION"},
    {GetExactlyAmountOfCoins, MissionTarget::GetExactlyAmountOfCoins, CompleteIfEqual, "MISSION_GET_AMOUNT_OF_COINS_DESCRIPTION"},
    {CoinsWithJetpack, MissionTarget::CoinsWithJetpack, Plain, "MISSION_COINSWITH_JETPACK_DESCRIPTION"},
    {ScoreWithScorebooster, MissionTarget::ScoreWithScorebooster, Plain, "MISSION_SCOOREWITH_SCORE_BOOSTER_DESCRIPTION"},
    {EarnCoinWithoutTouchingGround, MissionTarget::EarnCoinWithoutTouchingGround, SingleRun | ResetDuringRun, "MISSION_EARNCOIN_WITHOUT_TOUCHING_GROUND_DESCRIPTION"},
    {SkipMission, MissionTarget::SkipMission, Plain, "MISSION_SKIP_MISSION_DESCRIPTION"},
    {PickupKeysSingleRun, MissionTarget::PickupKeys, SingleRun, "MISSION_PICKUP_KEYS_SINGLERUN_DESCRIPTION"},
    {PickupKeys, MissionTarget::PickupKeys, Plain, "MISSION_PICKUP_KEYS_DESCRIPTION"},
    {SpendKeys, MissionTarget::SpendKeys, Plain, "MISSION_SPEND_KEYS_DESCRIPTION"},
    {CollectCoinsLeftLane, MissionTarget::CollectCoinsLeftLane, Plain, "MISSION_COLLECT_COINS_LEFTLANE_DESCRIPTION"},
    {CollectCoinsCenterLane, MissionTarget::CollectCoinsCenterLane, Plain, "MISSION_COLLECT_COINS_CENTERLANE_DESCRIPTION"},
    {CollectCoinsRightLane, MissionTarget::CollectCoinsRightLane, Plain, "MISSION_COLLECT_COINS_RIGHTLANE_DESCRIPTION"},
    {PickUpPowerJumpers, MissionTarget::PickUpPowerJumpers, Plain, "MISSION_PICKUP_POWER_JUMPERS_DESCRIPTION"},
    {PickUpPowerJumpersSingleRun, MissionTarget::PickUpPowerJumpersSingleRun, SingleRun, "MISSION_PICKUP_POWER_JUMPERS_SINGLE_RUN_DESCRIPTION"},
    {CollectCoinsWithPowerJumper, MissionTarget::CollectCoinsWithPowerJumper, Plain, "MISSION_COLLECT_COINS_WITH_POWER_JUMPER_DESCRIPTION"},
    {WinDuels, MissionTarget::WinDuels, Plain, "MISSION_WIN_DUELS_DESCRIPTION"},
    {WinDuelsInARow, MissionTarget::WinDuelsInARow, Plain, "MISSION_WIN_DUELS_IN_A_ROW_DESCRIPTION"},
    {DuelFriends, MissionTarget::DuelFriends, Plain, "MISSION_DUEL_FRIENDS_DESCRIPTION"},
};

// These numbers are written by hand and nothing here checks them against STORYLINE, so moving a
// set or a mission in that table leaves them unchanged.
constexpr MissionIndicator MODIFIED_IN_STORYLINE[] = {
    {1, 6, 2},
    {1, 13, 0},
    {1, 19, 0},
    {1, 23, 0},
    {3, 7, 1},
    {3, 23, 0},
};

constexpr MissionIndicator MODIFIED_IN_REPEATABLE[] = {
    {3, 38, 2},
};
// clang-format on

/// Version 1 brought the repeatable sets from 24 to 44.
constexpr std::int32_t INSERTED_IN_VERSION_1[] = {2,  4,  5,  7,  10, 12, 16, 21, 25, 29,
                                                  31, 33, 35, 38, 39, 40, 41, 42, 43, 44};

// Only the length of this suffix is used, 12 characters, to cut the end off a key; whether the key
// really ends this way is not checked.
constexpr std::string_view DESCRIPTION_SUFFIX = "_DESCRIPTION";
// Contains the word DESCRIPTION again because the original ending has already been cut off when
// this is appended.
constexpr std::string_view ULTRASHORT_SUFFIX = "_ULTRASHORT_DESCRIPTION";
constexpr std::string_view SINGLE_SUFFIX = "_SINGLE";

// Swaps the ending of a key: "MISSION_JUMP_DESCRIPTION" has 24 characters, the first 12 are kept,
// and the result is "MISSION_JUMP_ULTRASHORT_DESCRIPTION". For a key shorter than the suffix the
// unsigned subtraction would wrap to a huge count, and substr would keep the whole key.
std::string UltraShortKey(std::string_view description) {
    std::string key(description.substr(0, description.size() - DESCRIPTION_SUFFIX.size()));
    return key.append(ULTRASHORT_SUFFIX);
}

MissionTemplate MakeTemplate(const TemplateRow& row) {
    MissionTemplate made;
    made.missionTarget = row.missionTarget;
    made.singleRun = (row.flags & SingleRun) != 0;
    made.completeIfLess = (row.flags & CompleteIfLess) != 0;
    made.completeIfEqual = (row.flags & CompleteIfEqual) != 0;
    made.resetDuringRun = (row.flags & ResetDuringRun) != 0;
    // Kinds without a text leave here with four empty strings, but with target and flags already
    // set, so they can still be counted and completed. The return must come before the assignment
    // below, since building a std::string from a null pointer is undefined.
    if (row.description == nullptr) {
        return made;
    }
    // Each key is built from an earlier one, so the order of these lines matters. For Jump, the
    // single forms are "MISSION_JUMP_DESCRIPTION_SINGLE" and
    // "MISSION_JUMP_ULTRASHORT_DESCRIPTION_SINGLE".
    made.description = row.description;
    made.descriptionSingle = made.description + std::string(SINGLE_SUFFIX);
    made.ultraShortDescription = UltraShortKey(made.description);
    made.ultraShortDescriptionSingle = made.ultraShortDescription + std::string(SINGLE_SUFFIX);
    return made;
}

// Gathers the data that is kept in containers and strings. Nothing here changes it after the
// constructor, and the accessors give out const references into it, so callers share this one
// copy.
struct Catalogue {
    OrderedMap<MissionType, MissionTemplate> templates;
    // The key is a version and the value lists positions in REPEATABLE, counted from 1: the
    // highest is 44, one past the last index of that array. The 20 listed sets and the other 24,
    // which begin with R1, R3 and R6, make up the 44.
    OrderedMap<std::int32_t, std::vector<std::int32_t>> inserted;
    // One entry for each of the three missions of a set. All three cost the same now: 1500 coins
    // at set 0, 1500 + 10 * 100 = 2500 at set 10, and 4400 from set 29 on, where GetPrice stops
    // the rise.
    std::array<MissionSkip, 3> skips = {{
        {"UPGRADES_SKIP_MISSION_1", 1500, 100},
        {"UPGRADES_SKIP_MISSION_2", 1500, 100},
        {"UPGRADES_SKIP_MISSION_3", 1500, 100},
    }};

    // Derives all templates first and corrects the exceptions afterwards. The corrections look up
    // entries that must already exist, and made any earlier they would be overwritten by the loop.
    Catalogue() {
        for (const TemplateRow& row : TEMPLATES) {
            // If a kind had two rows, the later one would silently replace the earlier.
            templates.insert_or_assign(row.type, MakeTemplate(row));
        }
        // These keys are spelt so in the texts.
        templates.at(Magnets).descriptionSingle = "MISSION_MGANETS_DESCRIPTION_SINGLE";
        // Only the list text for a goal below 2 is replaced. The ultra-short keys were derived
        // before this point and keep the spelling of the row's description.
        templates.at(MagnetsSingleRun).descriptionSingle = "MISSION_MGANETS_SINGLERUN_DESCRIPTION_SINGLE";
        // Taken by reference so that the entry in the map itself changes. This kind uses its list
        // texts for the completion message too, in place of the derived
        // "MISSION_SKIP_MISSION_ULTRASHORT_DESCRIPTION" and its single form.
        MissionTemplate& skip = templates.at(SkipMission);
        skip.ultraShortDescription = skip.description;
        skip.ultraShortDescriptionSingle = skip.descriptionSingle;
        // The parentheses matter: they pick the constructor that copies a range and deduce a
        // vector of std::int32_t. With braces, the compiler would deduce a vector holding the two
        // pointers, which does not fit the map.
        inserted.insert_or_assign(1, std::vector(std::begin(INSERTED_IN_VERSION_1), std::end(INSERTED_IN_VERSION_1)));
    }
};

// The holder needs no run-time initialisation, and the Catalogue inside it is made through the
// first `->`. Code that uses only the sets or the change lists does not cause it to be built.
constinit FirstUse<Catalogue> catalogue;

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole program
// and may be kept.
std::span<const MissionIndicator> MissionsData::missionsModificationsForStoryline() {
    return MODIFIED_IN_STORYLINE;
}

std::span<const MissionIndicator> MissionsData::missionsModificationsForRepeatable() {
    return MODIFIED_IN_REPEATABLE;
}

// Only version 1 has an entry, so a caller that steps through versions must expect to find nothing
// for the others.
const OrderedMap<std::int32_t, std::vector<std::int32_t>>& MissionsData::missionsInsertedForRepeatable() {
    return catalogue->inserted;
}

std::span<const MissionsData::MissionSet> MissionsData::repeatableMissions() {
    return REPEATABLE;
}

// There are 29 sets, which matches MissionSkip::missionSetStoryCount and the goal of the
// "AllMissionsCompleted" achievement. Those two numbers are written out separately, so adding or
// removing a story set here does not change them.
std::span<const MissionsData::MissionSet> MissionsData::storylineMissions() {
    return STORYLINE;
}

// The kind `none` has an entry too, so looking up a default-constructed Mission finds a template
// with no target, no flags and empty texts.
const OrderedMap<MissionType, MissionTemplate>& MissionsData::missionTemplates() {
    return catalogue->templates;
}

// The index is the mission's place in its set, 0 to 2, while the text keys number the same slots 1
// to 3.
const std::array<MissionSkip, 3>& MissionsData::skipData() {
    return catalogue->skips;
}

}  // namespace zemlin

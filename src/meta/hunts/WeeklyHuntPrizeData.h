#pragma once

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/Trophy.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardOrigin.h"

namespace zemlin {

// clang-format off
/// What kind of prize a period of the weekly hunt pays, for its title, icon and placement.
ENGINE_ENUM(WeeklyHuntPrize,
    NotAvailable = 0,
    Key = 1,
    SuperMysteryBox = 2,
    Hoverboard = 3,
    ScoreBooster = 4,
    Headstart = 5,
    ChristmasBoard = 6,
    RioBoard2 = 7,
    NorthpoleBoard2016 = 8,
    CherryBoard = 9,
    Coin = 10,
    TokenMysteryBox = 11,
    ChickyBoard = 12,
    EagleBoard = 13);
// clang-format on

/// One prize of a period of the weekly hunt.
struct WeeklyHuntPrizeData {
    static void Describe(TypeBuilder<WeeklyHuntPrizeData>& type);

    int amount = 0;
    CelebrationRewardOrigin celebrationRewardOrigin = CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    UpgradeType upgradeType = {};
    CharacterId characterId = {};
    BoardId boardId = {};
    Trophy trophyType = {};
    WeeklyHuntPrize prizeTemplate = WeeklyHuntPrize::NotAvailable;  ///< Carried, never read.
};

}  // namespace zemlin

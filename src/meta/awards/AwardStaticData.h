#pragma once

#include <map>
#include <string>

#include "engine/reflect/Enum.h"
#include "meta/awards/AwardId.h"
#include "meta/awards/AwardTier.h"

namespace zemlin {

/// What never changes about an award: its texts, its tiers and how its progress is measured.
struct AwardStaticData {
    /// Picks the class that measures the award's progress.
    ENGINE_NESTED_ENUM(AwardType, NotSet = 0, Stat = 1, DailyChallengeInRow = 2, OwnCharacters = 3, OwnBoards = 4,
                       OwnCharacterOutfits = 5, ScorePointsSingleRunNoCoins = 6, CompleteMissionsSingleRun = 7,
                       HaveSupersneakersXTime = 8, CollectCoinsSingleRun = 9, ScorePointsSingleRunNoJumpOrRoll = 10,
                       ScorePointsSingleLane = 11);

    AwardId id = AwardId::COLLECT_OLD_TROPHY_ITEMS_MB;
    bool isHidden = false;
    std::string title;        ///< Text key.
    std::string description;  ///< Text key; unset without `hasDescription`.
    /// Without one, the award is shown by its goals' icons.
    bool hasDescription = true;
    std::map<AwardTierType, AwardTier> missionTiers;
    /// Hidden, and not measured, while the age restriction is in force.
    bool useFacebook = false;
    /// Each tier of a statistic counts from the statistic's value when the tier began, rather than from zero.
    bool useStatOffset = true;
    /// Counted from zero in saves made before offsets were kept.
    bool migrateToUseStatOffset = false;
    AwardType awardType = AwardType::NotSet;
    /// Used in place of `description` while the shown tier's first goal is exactly 1.
    bool hasAnotherDescriptionForOneItemGoal = false;
    std::string descriptionForOneItemGoal;
};

}  // namespace zemlin

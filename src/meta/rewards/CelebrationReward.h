#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/catalogues/ThemeIdentifier.h"
#include "data/catalogues/Trophy.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/AwardTierType.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/UnlockItemSource.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace zemlin {

/// One prize on its way to the player. It waits in the save until the celebration has revealed and paid it.
struct CelebrationReward {
    static void Describe(TypeBuilder<CelebrationReward>& type);

    /// A prize of a kind from an origin; every other field keeps its default.
    static Shared<CelebrationReward> Of(zemlin::CelebrationRewardOrigin origin, CelebrationRewardType type,
                                        int amount = 0);
    /// An item that the player has earned or bought outside the mystery boxes, by where it came from.
    static Shared<CelebrationReward> UnlockedItem(CelebrationRewardType type, int amount,
                                                  UnlockItemSource source = UnlockItemSource::NotSet);
    /// A character, in one of its outfits, that has just been unlocked.
    static Shared<CelebrationReward> CharacterUnlock(CharacterId character, int outfitIndex);
    /// A special board that has just been unlocked, with its power.
    static Shared<CelebrationReward> BoardUnlock(BoardId board, BoardAbility power = BoardAbility::None);
    /// A new high score, shown with the character and outfit that ran it.
    static Shared<CelebrationReward> HighScore(CharacterId character, int outfitIndex);

    /// Resets only the fields up to `boardPower`, and makes `weekNumber` 1.
    void ResetToDefaultValues();

    /// The line in which old saves hold a reward. It lacks `unlockItemSource`, and no text in it may hold a comma.
    std::string ToString() const;
    /// Also reads the shorter lines of still older saves. A bad line is logged, and leaves the record reset.
    void PopulateFromString(std::string_view rewardAsString);

    zemlin::CelebrationRewardOrigin CelebrationRewardOrigin = zemlin::CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    UnlockItemSource unlockItemSource = UnlockItemSource::NotSet;
    int amount = 0;
    CharacterId characterId = {};
    int characterOutfitIndex = 0;
    BoardId boardId = {};
    Trophy trophyType = {};
    UpgradeType upgradeType = {};
    std::int64_t Uid = 0;  ///< Given by the reward queue; 0 or less is none yet.
    AwardTierType awardTierType = AwardTierType::None;
    std::optional<std::string> awardTitle;  ///< Already in the player's language.
    int rank = 1;
    int score = 0;
    int weekNumber = 0;
    BoardAbility boardPower = BoardAbility::None;
    int characterEventCompleted = 0;  ///< Which character of the name event was completed, from 1.
    std::string description;
    std::vector<ThemeIdentifier> bundledThemes;
    std::optional<std::string> tarvoAnalyticsSourceId;
    ObtainableItemSource quexAnalyticsSource = ObtainableItemSource::None;
    std::int64_t quexAnalyticsSourceId = -1;  ///< -1 is none.
    std::optional<std::string> quexAnalyticsSourceMetaOrNull;
};

}  // namespace zemlin

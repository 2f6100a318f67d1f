#pragma once

// What a mystery box holds. The first few boxes of each kind give a fixed prize, so that a new player meets coins,
// tokens, boards and keys in that order; later boxes draw a row of their kind's loot table, and draw again while the
// row could give nothing useful. The rows also carry each prize's factor for the double-up video.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/Trophy.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct CelebrationReward;

class MysteryBox {
public:
    using Type = MysteryBoxType;

    /// The factor itself.
    ENGINE_NESTED_ENUM(Multipliers, NotSet = 1, x2 = 2, x3 = 3, x4 = 4);

    struct LootTableEntry {
        CelebrationRewardType itemType = CelebrationRewardType::_notset;
        float weight = 0;  ///< Percent; a table's rows add up to 100.
        int min = 1;
        int max = 1;  ///< Never drawn itself, unless it equals `min`.
        UpgradeType upgradeType = {};
        Multipliers multiplier = Multipliers::NotSet;
    };

    /// The characters whose tokens boxes give, in the order in which they are tried.
    static constexpr std::array TOKEN_REWARD_IDS = {CharacterId::slick, CharacterId::tricky, CharacterId::fresh,
                                                    CharacterId::spike, CharacterId::zivudo};

    static constexpr int MYSTERY_BOX_JACKPOT_AMOUNT = 100'000;
    static constexpr int SUPER_MYSTERY_BOX_JACKPOT_AMOUNT = 300'000;
    static constexpr int DEFAULT_MEGA_JACKPOT_MYSTERYBOX = 900'000;
    static constexpr int DEFAULT_MEGA_JACKPOT_SUPER_MYSTERYBOX = 1'500'000;
    static constexpr int MYSTERY_BOX_RARE_COINS_AMOUNT = 5000;  ///< From here on a coin prize is a grand prize.
    static constexpr int MYSTERY_BOX_SPECIAL_COINS_AMOUNT = 2500;
    static constexpr int MYSTERY_BOX_SPECIAL_BOARDS_AMOUNT = 10;
    static constexpr int SUPER_MYSTERY_BOX_RARE_COINS_AMOUNT = 50'000;
    static constexpr int SUPER_MYSTERY_BOX_SPECIAL_COINS_AMOUNT = 8000;
    static constexpr int SUPER_MYSTERY_BOX_SPECIAL_BOARDS_AMOUNT = 20;
    static constexpr int MINI_MYSTERY_BOX_COMMON_BOARDS_AMOUNT = 3;
    static constexpr int MINI_MYSTERY_BOX_COMMON_COINS_AMOUNT = 200;
    static constexpr int MINI_MYSTERY_BOX_RARE_KEYS_AMOUNT = 2;
    static constexpr int TOKEN_MYSTERY_BOX_MIN_TOKEN_AMOUNT = 12;
    static constexpr int TOKEN_MYSTERY_BOX_MAX_TOKEN_AMOUNT = 16;

    /// Counts the box as opened. The origin of the reward is left for the caller to set.
    static Shared<CelebrationReward> Roll(Type mysteryBoxType);
    /// One weighted draw, without the re-draws of `Roll`.
    static const LootTableEntry& MakeRoll(Type mysteryBoxType);
    static std::span<const LootTableEntry> LootTable(Type mysteryBoxType);

    static std::vector<Trophy> GetAvailableTrophyList(Type mysteryBoxType);
    /// The characters of `TOKEN_REWARD_IDS` that still need tokens that no pending reward brings.
    static std::vector<CharacterId> GetAvailableTokens();
    static bool AreTokensAvailable() { return !GetAvailableTokens().empty(); }
    /// Tricky for an empty list.
    static CharacterId GetRandomCharacterTokenTypeUsingWeights(const std::vector<CharacterId>& validCharacters);
    static int characterTokenWeight(CharacterId character);

    /// What the top coin prize becomes during a bigger-jackpot event.
    static int GetMegaJackpotAmount(Type mysteryBoxType);
    /// `NotSet` for a reward that no row of its box gives, such as a mega jackpot.
    static Multipliers GetMultiplierForReward(const CelebrationReward& rewardToMultiply);

    /// Rolls real boxes, which count as opened, and tells how often each prize came.
    static OrderedMap<std::string, int> TestRolls(int numberOfRolls, Type mysteryBoxType);
};

}  // namespace zemlin

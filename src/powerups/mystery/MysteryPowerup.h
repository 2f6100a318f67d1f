#pragma once

#include <utility>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModifier;

/// The pickup that gives one of four power-ups, drawn by weight: a board, double coins, double jump or plus
/// multiplier. A board won this way is a random one of the player's, for a fixed time.
class MysteryPowerup {
public:
    static constexpr float randomBoardDuration = 15.0f;  ///< Seconds.
    static constexpr int randomBoardWeight = 22;
    static constexpr const char* randomBoardIconName = "icon_random_board";

    /// What the draw can give, in the order it walks them, from the run's power-ups.
    static std::vector<std::pair<UpgradeType, Ref<CharacterModifier>>> mysteryPowerupCharacterModifiers();
    /// Boards never drawn as the random board.
    static const std::vector<BoardId>& excludedBoards();

    /// Draws the power-up to give, and marks a board as the mystery's reward. None only without a run.
    static Ref<CharacterModifier> GetRandomModifier();
    static Ref<CharacterModifier> SelectRandomCharacterModifier();
    /// Seconds that a board from this pickup lasts.
    static constexpr float GetRandomHoverboardDuration() { return randomBoardDuration; }
    static const char* GetRandomBoardIconName() { return randomBoardIconName; }
    /// The player's boards that the random board may be, in the catalogue's order; it may be empty.
    static std::vector<BoardId> GetRandomBoardList();
};

}  // namespace zemlin

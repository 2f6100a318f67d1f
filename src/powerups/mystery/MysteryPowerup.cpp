/*
 * Draws one of the running game's modifiers by weight, and separately lists the player's boards
 * other than the current one. GetRandomModifier takes the result of SelectRandomCharacterModifier,
 * or the hoverboard outright under a debug switch, and marks a winning hoverboard as a reward.
 * Without a game there are no candidates and the result is null.
 */
#include "powerups/mystery/MysteryPowerup.h"

#include <algorithm>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Upgrades.h"
#include "data/globals/Globals.h"
#include "engine/runtime/Random.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

namespace {

// A type that the catalogue lacks weighs 0 instead of failing. It stays in the draw, where it can
// win only as the first candidate on a draw of 0.
int CatalogueWeight(UpgradeType type) {
    const auto& upgrades = Upgrades::upgrades();
    const auto upgrade = upgrades.find(type);
    return upgrade == upgrades.end() ? 0 : upgrade->second.weight;
}

}  // namespace

// The order matters, because the draw walks this list from the top. An entry may hold null, which
// the draw skips.
std::vector<std::pair<UpgradeType, Ref<CharacterModifier>>> MysteryPowerup::mysteryPowerupCharacterModifiers() {
    const Ref<Game> game = Game::Instance();
    if (!game) {
        return {};
    }
    const CharacterModifierCollection& modifiers = game->Modifiers();
    return {
        {UpgradeType::hoverboard, modifiers.Hoverboard()},
        {UpgradeType::doubleCoinsMysteryPowerup, modifiers.DoubleCoins()},
        {UpgradeType::doubleJump, modifiers.DoubleJump()},
        {UpgradeType::plusMultiplier, modifiers.PlusMultiplier()},
    };
}

const std::vector<BoardId>& MysteryPowerup::excludedBoards() {
    static const std::vector<BoardId> excluded;
    return excluded;
}

Ref<CharacterModifier> MysteryPowerup::GetRandomModifier() {
    const Ref<Game> game = Game::Instance();
    const Ref<zemlin::Hoverboard> board = game ? game->Modifiers().Hoverboard() : nullptr;
    // The debug switch bypasses the draw, and with it the tests for a board that is active or
    // cooling down.
    const Ref<CharacterModifier> modifier = Globals::DEBUG_IS_HOVERBOARD_ALWAYS_REWARDED_FOR_MYSERY_POWERUP && board
                                                ? board
                                                : SelectRandomCharacterModifier();
    // Covers both paths above, so the board is marked whether it was drawn or forced.
    if (board && modifier == board.Get()) {
        board->SetIsARewardFromMysteryPowerup(true);
    }
    return modifier;
}

// The running sum is compared with >=, and the draw starts at 0: the first candidate wins one value more than its
// weight and the last one fewer. Those odds are the game's, so they stay.
Ref<CharacterModifier> MysteryPowerup::SelectRandomCharacterModifier() {
    struct Candidate {
        Ref<CharacterModifier> modifier;
        int weight = 0;
    };
    std::vector<Candidate> candidates;
    int total = 0;
    Ref<CharacterModifier> doubleCoins;
    for (const auto& [type, modifier] : mysteryPowerupCharacterModifiers()) {
        if (type == UpgradeType::doubleCoinsMysteryPowerup) {
            doubleCoins = modifier;
        }
        if (!modifier) {
            continue;
        }
        int weight = CatalogueWeight(type);
        if (type == UpgradeType::hoverboard) {
            const Ref<Hoverboard> board = Hoverboard::Instance();
            // A board that is in use or cooling down adds nothing to the total, so the other
            // candidates share its chances.
            if (!board || board->isActive || board->IsInCooldown()) {
                continue;
            }
            weight = randomBoardWeight;
        }
        candidates.push_back({modifier, weight});
        total += weight;
    }

    const int draw = SharedRandom().Between(0, total);
    float runningSum = 0;
    for (const Candidate& candidate : candidates) {
        runningSum += static_cast<float>(candidate.weight);
        // With weights 10 and 5, a draw of 10 meets the sum 10 and takes the first; a draw of 11
        // needs the sum 15 and takes the second.
        if (runningSum >= static_cast<float>(draw)) {
            return candidate.modifier;
        }
    }
    // With no candidates the result is null, because a double coins modifier that exists would
    // have been a candidate itself.
    return doubleCoins;
}

std::vector<BoardId> MysteryPowerup::GetRandomBoardList() {
    const BoardId current = PlayerSave::currentBoardId();
    std::vector<BoardId> boards;
    for (const BoardId board : Boards::boardOrder()) {
        const bool isPlayers = BoardManager::IsBoardOwned(board) || BoardManager::IsBoardActive(board);
        // The result keeps the order of boardOrder and is empty when the player has no board
        // besides the current one.
        if (isPlayers && std::ranges::count(excludedBoards(), board) == 0 && board != current) {
            boards.push_back(board);
        }
    }
    return boards;
}

}  // namespace zemlin

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/score/ScoreMultiplierInfo.h"
#include "drive/Vocabulary.h"
#include "drive/probes/RunState.h"
#include "engine/runtime/text/Numbers.h"
#include "foundation/states/StateMachine.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveManager.h"

namespace zemlin::drive {
namespace {

/// By state id.
constexpr const char* STATE_NAMES[] = {
    "MenuState",      "EnterPlayState",          "RunningState",         "HeadstartState", "JetpackState",
    "PogostickState", "ReturnToCheckpointState", "DieWhenGroundedState", "DeathState",
};

/// `do give-coins COUNT`: the run's coin count becomes COUNT, as if she had collected that many, so that the in-run
/// screen shows it and game over pays it. Coins collected wait in the save, unpaid, until the run ends; so do these.
void SetRunCoins(const std::string& count) {
    const std::optional<int> coins = TryParseNumber<int>(count);
    if (!coins || *coins < 0) {
        throw ScriptFailure(fmt::format("'{}' is not a count of coins.", count));
    }
    GameStats& stats = GameStats::Instance();
    const int unpaid = InventorySave::unrewardedCoins() + *coins - stats.CoinsCollected();
    InventorySave::SetUnrewardedCoins(std::max(unpaid, 0));
    stats.SetCoinsCollected(*coins);
}

}  // namespace

/// The run controller builds the state machine, so without one there is no state to read.
std::string CurrentStateName() {
    if (!Game::Instance()) {
        return "none";
    }
    const Shared<State> state = GameStateMachine::Instance().CurrentState();
    if (!state) {
        return "none";
    }
    const int id = state->Id();
    return id >= 0 && id < static_cast<int>(std::size(STATE_NAMES)) ? STATE_NAMES[id] : std::to_string(id);
}

bool IsRunAlive() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInGame.Value() && !game->isDead;
}

namespace {

const Teach STATE(Probe{"state", [] { return Reading(CurrentStateName()); }});
const Teach SPEED(Probe{"speed", [] {
                            const Ref<Game> game = Game::Instance();
                            return Reading(game ? game->CurrentSpeed() : 0.0f);
                        }});
const Teach METRES(Probe{"metres", [] { return Reading(GameStats::Instance().MetersInCurrentGame()); }});
const Teach ALIVE(Probe{"alive", [] { return Reading(IsRunAlive()); }});
const Teach SCORE(Probe{"score", [] { return Reading(GameStats::Instance().Score()); }});
const Teach RUN_COINS(Probe{"run-coins", [] { return Reading(GameStats::Instance().CoinsCollected()); }});
const Teach GIVE_COINS(Deed{"give-coins", &SetRunCoins});
// The multiplier reads the save, which is not there before the game has loaded it.
const Teach MULTIPLIER(Probe{
    "multiplier", [] { return Reading(SaveManager::hasInited() ? ScoreMultiplierInfo::scoreMultiplier() : 1); }});

}  // namespace
}  // namespace zemlin::drive

/*
 * Flies the jetpack and lays a winding line of coins along its level stretch. Enter works out the
 * stretch in world coordinates, draws a random path across the lanes and starts a coroutine that
 * spawns the coins along it. Leaving for the menu takes the remaining coins away, while a normal
 * landing lets them be.
 */
#include "run/states/JetpackState.h"

#include <algorithm>

#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/CoroutineUtil.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

namespace {

constexpr int CENTRE_LANE = 1;
constexpr int LANE_COUNT = 3;

}  // namespace

JetpackState::JetpackState(int id) : FlyingState(id), _jetpackSettings(*JetpackStateSettings::instance()) {}

float JetpackState::GetFlyingSpeed() {
    return TheGame().CurrentLevelSpeed() * _jetpackSettings._speedup;
}

// Alternates a straight stretch in one lane with a change of at most one lane, each piece starting
// where the last ended. The clamp keeps the path on the track: in lane 0 a draw of -1 stays in
// lane 0. An empty stretch gives an empty path, which SpawnCoins then does not read.
HermiteCurve JetpackState::MakeLanePath(float startZ, float endZ, float characterChangeTrackLength) {
    HermiteCurve path;
    const auto addFlat = [&path](float z, int lane) {
        path.AddKey({z, static_cast<float>(lane * RouteChunk::TrackLaneWidth), 0, 0});
    };
    int lane = CENTRE_LANE;
    for (float z = startZ; z < endZ; z += characterChangeTrackLength + CoinStayInTrackDistance) {
        addFlat(z, lane);
        addFlat(z + CoinStayInTrackDistance, lane);
        lane = std::clamp(lane + SharedRandom().Between(-1, 2), 0, LANE_COUNT - 1);
        addFlat(z + CoinStayInTrackDistance + characterChangeTrackLength, lane);
    }
    return path;
}

void JetpackState::Enter(State& from) {
    FlyingState::Enter(from);
    GameStats::Instance().PickedUpPowerupsIncrement();
    // The coins start past the climb, so its distance is added to the runner's world position.
    const float startZ = _flyAheadDistance + TheCharacter().Node().Position().z + _jetpackSettings._coinOffset;
    const float endZ = GamePositionRoot::Instance()->GetWorldPositionZ(static_cast<float>(_targetGamePositionZ));
    CoroutineUtil::StartCoroutine(SpawnCoins(MakeLanePath(startZ, endZ, _settings._characterChangeTrackLength), startZ,
                                             endZ, _settings._flyHeight));
}

// Spawns at most one coin a frame to spread the cost. It outlives Enter, so it takes the path by
// value.
Routine JetpackState::SpawnCoins(HermiteCurve path, float startZ, float endZ, float height) {
    for (float z = startZ; z < endZ; z += CoinSpacingInZ) {
        // A run left for the menu has taken its coins off already; lay no more of them there.
        if (const Ref<Game> game = Game::Instance(); !game || !game->IsInGame.Value()) {
            co_return;
        }
        // RoutePosition gives a point on the ground, so the flight height is added on top.
        const Vec3 position = RoutePosition(path.Evaluate(z), z) + Vec3(0, height, 0);
        if (const Ref<CoinManager> coins = CoinManager::Instance()) {
            if (Ref<Coin> coin = coins->SpawnCoin(position, nullptr)) {
                _dynamicSpawnedCoins.push_back(std::move(coin));
            }
        }
        co_await NextFrame();
    }
}

void JetpackState::Leave(State& to) {
    FlyingState::Leave(to);
    if (to.Id() == GameStateMachine::MenuStateId) {
        const Ref<CoinManager> coins = CoinManager::Instance();
        for (const Ref<Coin>& coin : _dynamicSpawnedCoins) {
            // The list can still name coins that have since been despawned; only those still out
            // are deactivated.
            if (coins && coin && coins->IsSpawned(*coin)) {
                coin->Deactivate(false);
            }
        }
        _dynamicSpawnedCoins.clear();
    }
}

}  // namespace zemlin

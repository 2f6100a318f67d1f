/*
 * Measures how far a spawn point lies beyond a remembered game z, converting both from engine
 * units to game metres before subtracting.
 */
#include "powerups/pickups/PickupDistances.h"

#include "engine/scene/SceneObject.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/game/Game.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

float PickupDistances::GamePositionZ(const PickupSpawnPoint& spawnPoint) {
    const Transform& node = spawnPoint.Node();
    const Ref<GamePositionRoot> root = GamePositionRoot::Instance();
    return root ? root->GetGamePosition(node).z : node.Position().z;
}

bool PickupDistances::IsFarEnoughBeyond(const OrderedMap<int, float>& lastSpawnZ, int key, float minimumMetres,
                                        const PickupSpawnPoint& spawnPoint) {
    const auto last = lastSpawnZ.find(key);
    if (last == lastSpawnZ.end() || last->second == 0) {
        return true;
    }
    const float distance = Game::ConvertEngineUnitsToGameMeters(GamePositionZ(spawnPoint)) -
                           Game::ConvertEngineUnitsToGameMeters(last->second);
    // With a last spawn at 100 m and a minimum of 50, a point at 150 m fails and one at 151 m
    // passes.
    return minimumMetres < distance;
}

}  // namespace zemlin

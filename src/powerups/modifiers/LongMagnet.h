#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"

namespace engine {
class CapsuleController;
class Collider;
}  // namespace engine

namespace zemlin {

class Character;
class CharacterRendering;
class CollisionNotifier;
class Game;
class PickupSpawnPoint;

/// The runner's second, longer magnet: while super sneakers run or a glider board is out, its volume pulls coins to
/// the runner's shoes, whatever their height, and pulls spawned pickups in as well. Nothing is pulled during a flight.
class LongMagnet : public Component {
public:
    static void Describe(TypeBuilder<LongMagnet>& type);

    /// Whether something that wants the suction is on: a glider board, or else the super sneakers.
    static bool ShouldBeActive();

    void Activate();
    void Deactivate();
    /// On while it pulls; a new run starts without suction.
    VariableBool& LongMagnetSuction() { return longMagnetSuction; }

    float pullSpeed = 200;  ///< Scales the pull: a flight takes its distance over this times the normalised speed.

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void Game_IsInGameChanged(bool isInGame);
    void LongMagnetSuctionChanged(bool on);
    void CoinHit(engine::Collider& collider);
    Routine PullPickupSpawnPoint(Ref<PickupSpawnPoint> spawnPoint);

    VariableBool longMagnetSuction;
    Ref<zemlin::Character> character;
    Ref<CharacterRendering> characterRendering;
    Ref<CollisionNotifier> coinMagnetCollider;
    Ref<engine::CapsuleController> characterController;
    Ref<Game> game;
};

}  // namespace zemlin

#include "powerups/modifiers/LongMagnet.h"

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/scene/CollisionNotifier.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/SuperSneakers.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

ENGINE_REGISTER(LongMagnet);

void LongMagnet::Describe(TypeBuilder<LongMagnet>& type) {
    type.Base<Component>().Field("pullSpeed", &LongMagnet::pullSpeed);
}

bool LongMagnet::ShouldBeActive() {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    if (board && board->isActive) {
        const BoardId current = PlayerSave::currentBoardId();
        if (BoardManager::IsBoardAbilityActive(current, BoardAbility::Glider) || current == BoardId::gliderboard) {
            return true;
        }
    }
    const Ref<SuperSneakers> sneakers = SuperSneakers::Instance();
    return sneakers && sneakers->IsActive();
}

void LongMagnet::Activate() {
    longMagnetSuction.Add(this);
}

void LongMagnet::Deactivate() {
    longMagnetSuction.Remove(this);
}

void LongMagnet::WhenStarted() {
    // TODO(powerups): open the long volume while the suction is on, and pull coins and pickups through it
}

void LongMagnet::WhenDestroyed() {}

void LongMagnet::Game_IsInGameChanged(bool /*isInGame*/) {}

void LongMagnet::LongMagnetSuctionChanged(bool /*on*/) {}

void LongMagnet::CoinHit(engine::Collider& /*collider*/) {}

Routine LongMagnet::PullPickupSpawnPoint(Ref<PickupSpawnPoint> /*spawnPoint*/) {
    co_return;
}

}  // namespace zemlin
